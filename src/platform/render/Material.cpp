/*
 * Parses the text of a material line by line. Each line loses its comment and surrounding blanks,
 * and its first word then picks the reader for the rest. A reader consumes just the words it
 * knows, and anything left over fails the whole parse, so no half-read material is returned.
 */
#include "platform/render/Material.h"

#include <sstream>

#include "base/Text.h"
#include "platform/storage/Resources.h"

namespace luminar {
namespace {

/// Reads one word and gives the value it stands for.
template <class Value>
bool ReadChoice(std::istream& words, Value& value, const OrderedMap<std::string_view, Value>& choices) {
    std::string word;
    words >> word;
    // The value is overwritten even when the word is unknown, so the caller must heed the result.
    value = choices.ValueOr(word);
    return choices.Contains(word);
}

bool AtEnd(std::istream& words) {
    // A number that ends the line has already set eof; otherwise trailing blanks are skipped
    // first.
    return words.eof() || (words >> std::ws).eof();
}

bool ReadNamedValue(std::string_view kind, std::istream& words, Material& material) {
    std::string name;
    words >> name;
    if (Color color; kind == "color" && words >> color.r >> color.g >> color.b) {
        // Alpha may be left out, but once more words follow they must begin with a number.
        if (!AtEnd(words) && !(words >> color.a)) return false;
        material.SetColor(name, color);
        return true;
    }
    if (float value = 0; kind == "float" && words >> value) {
        material.SetFloat(name, value);
        return true;
    }
    if (std::string path; kind == "texture" && words >> path) {
        Vec2 scale(1);
        // The scale is both numbers or none: "4" alone fails, "4 4" passes.
        if (!AtEnd(words) && !(words >> scale.x >> scale.y)) return false;
        material.SetTexture(name, Resources::LoadTexture(path));
        material.SetTextureScale(name, scale);
        return true;
    }
    return false;
}

bool ReadSetting(std::istream& words, Material& material) {
    using enum Material::Shading;
    using enum Material::Blend;
    std::string kind;
    words >> kind;
    if (kind == "shading") {
        return ReadChoice(words, material.shading, {{"unlit", UNLIT}, {"lit", LIT}, {"piece", PIECE}});
    }
    if (kind == "blend") {
        return ReadChoice(words, material.blend,
                          {{"opaque", OPAQUE}, {"alpha", ALPHA}, {"add", ADD}, {"multiply", MULTIPLY}});
    }
    if (kind == "sides") return ReadChoice(words, material.bothSides, {{"front", false}, {"both", true}});
    if (kind == "order") return static_cast<bool>(words >> material.order);
    return ReadNamedValue(kind, words, material);
}

}  // namespace

Result<Material> Material::Parse(std::string_view text) {
    Material material;
    for (const std::string& line : Split(text, '\n')) {
        // Without a '#', `find` gives npos and `substr` keeps the whole line.
        const std::string setting(Trim(std::string_view(line).substr(0, line.find('#'))));
        if (setting.empty()) continue;
        std::istringstream words(setting);
        // "order 1 2" reads the 1 and then fails on the 2 that is left.
        if (!ReadSetting(words, material) || !AtEnd(words)) return Failure{"not a material setting: " + setting};
    }
    return material;
}

}  // namespace luminar
