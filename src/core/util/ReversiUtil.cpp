/*
 * Turns short resource names into paths under fixed folders and loads them, and offers small text,
 * list and layout helpers. Atlases from the sprite folder go through a shared cache; fonts,
 * materials, textures and data are asked for anew at each call. The text helpers build on one
 * measure of width, by which a text is judged too long and then cut.
 */
#include "core/util/ReversiUtil.h"

#include "base/Numbers.h"
#include "base/OrderedMap.h"
#include "base/Result.h"
#include "base/Text.h"
#include "core/Constants.h"
#include "core/util/UIMyAnchor.h"
#include "platform/Singleton.h"
#include "platform/input/HitBox.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"
#include "platform/text/ShapedText.h"

namespace luminar {

namespace {

constexpr int BASE_DESIGN_HEIGHT = 960;

struct AtlasCache {
    OrderedMap<std::string, std::shared_ptr<const Atlas>> cacheAtlas;
};

}  // namespace

std::shared_ptr<const Atlas> ReversiUtil::LoadResourceAtlas(std::string_view name) {
    auto& cacheAtlas = Lazy<AtlasCache>().cacheAtlas;
    if (const auto* cached = cacheAtlas.Find(name)) return *cached;
    // A null result is stored as well, so an atlas that is missing is not looked for again until
    // the cache is cleared.
    return cacheAtlas[std::string(name)] = Resources::LoadAtlas(fmt::format("Sprites/Atlas/{}", name));
}

void ReversiUtil::ClearCacheAtlas() {
    // This drops the cache's own references; an atlas that a caller still holds lives on through
    // its shared pointer.
    Lazy<AtlasCache>().cacheAtlas.Clear();
}

std::shared_ptr<const Atlas> ReversiUtil::LoadResourceFont(std::string_view name) {
    return Resources::LoadAtlas(fmt::format("Prefabs/Font/{}", name));
}

std::shared_ptr<const Material> ReversiUtil::LoadResourceMaterial(std::string_view name) {
    return Resources::LoadMaterial(fmt::format("Materials/{}", name));
}

std::shared_ptr<const Texture> ReversiUtil::LoadResourceTexture(std::string_view name) {
    return Resources::LoadTexture(fmt::format("Texturs/{}", name));
}

std::optional<Bytes> ReversiUtil::LoadResourceBinaly(std::string_view name) {
    std::optional<Bytes> bytes = Resources::LoadBytes(fmt::format("Data/{}", name));
    if (bytes && bytes->empty()) bytes.reset();
    return bytes;
}

Node* ReversiUtil::LoadResourcePrefab(std::string_view name, Node* parent) {
    const Template* recipe = Template::Find(fmt::format("Prefabs/{}", name));
    return recipe ? &recipe->Instantiate(parent) : nullptr;
}

void ReversiUtil::SetHitEnable(Node& node, bool enabled) {
    if (HitBox* box = node.Get<HitBox>()) box->SetEnabled(enabled);
}

std::string ReversiUtil::ConvertListToString(std::span<const int> numbers, std::string_view separator) {
    std::vector<std::string> parts;
    for (const int number : numbers) parts.push_back(std::to_string(number));
    return Join(parts, separator);
}

std::vector<int> ReversiUtil::ConvertStringToList(std::string_view text, char separator) {
    // Without this, an empty text could reach `ParseInt` as one empty part and throw instead of
    // giving an empty list.
    if (text.empty()) return {};
    std::vector<int> numbers;
    for (const std::string& part : Split(text, separator)) {
        const auto number = ParseInt(part);
        if (!number) throw FormatError("a list holds something that is no number");
        numbers.push_back(*number);
    }
    return numbers;
}

int ReversiUtil::GetStringByte(std::string_view text) {
    // In UTF-8 a byte below 128 is a whole ASCII character, so counting such bytes counts the
    // narrow ones. "Aあ" has 2 characters, 1 of them narrow: 2 * 2 - 1 = 3.
    const auto narrow = std::ranges::count_if(text, [](unsigned char byte) { return byte < 128; });
    return 2 * TextLength(text) - static_cast<int>(narrow);
}

std::string ReversiUtil::CutToWidth(std::string_view text, int width) {
    const std::u32string characters = DecodeUtf8(text);
    const std::vector<std::size_t> bounds = ClusterBounds(characters);
    // Tries the longest start first and goes back a cluster at a time, so an emoji or an accented
    // letter made of several code points is not split. When no start fits, the result is empty.
    for (auto end = bounds.rbegin(); end != bounds.rend(); ++end) {
        std::string cut = EncodeUtf8(std::u32string_view(characters).substr(0, *end));
        if (GetStringByte(cut) <= width) return cut;
    }
    return "";
}

std::string ReversiUtil::ShortenText(std::string text, int widthMax, int cutWidth) {
    if (GetStringByte(text) <= widthMax) return text;
    // The ellipsis comes on top of `cutWidth` and is itself 2 wide. With limits of 10 and 8,
    // "ABCDEFGHIJK" (11) becomes "ABCDEFGH…", which is 10 wide.
    return CutToWidth(text, cutWidth) + "…";
}

int ReversiUtil::GetAdjustHeightDiff(bool statusBarFlg, bool halfFlg) {
    const int statusBar = statusBarFlg && ViewStatusBar() ? Constants::STATUS_BAR_HEIGHT : 0;
    // At the greatest view height, 1254, this gives 294, or 147 with `halfFlg`. A view lower than
    // 960 gives a negative number.
    return RoundToInt((UIMyAnchor::GetViewHeight() - statusBar - BASE_DESIGN_HEIGHT) * (halfFlg ? 0.5 : 1));
}

}  // namespace luminar
