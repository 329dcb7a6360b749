/*
 * Turns SVG and table sources into drawings that can each be rendered alone. Construction fills
 * the palette and the shared definitions, and every later read leans on both. A file passes from
 * Read to a reader for its kind, which swaps colour names before parsing or builds SVG from table
 * rows, then hands each sprite to Complete. There the sprite's attributes become fields of the
 * drawing, and the definitions it refers to are copied into it. Errors gain the file name on their
 * way out, and in a sheet the sprite's id too.
 */
#include "bake/art/Studio.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "bake/SourceFiles.h"
#include "bake/art/Lettering.h"
#include "base/Text.h"

namespace luminar::bake {
namespace {

namespace fs = std::filesystem;

// A colour name ends at the first character outside this set, so a capital, a semicolon or a quote
// closes it, while a hyphen belongs to it.
constexpr const char* COLOUR_NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789-";

/// Adds every child of the root, or of its `<defs>`, that has an id.
void CollectDefinitions(const Element& parent, std::map<std::string, Element>& definitions) {
    // One map collects from several parents, so an id must be unique over all of them: within a
    // sheet for local definitions, over the whole defs folder for shared ones.
    for (const Element& child : parent.children) {
        if (child.tag == "defs") CollectDefinitions(child, definitions);
        const std::string id = child.Attribute("id");
        if (!id.empty() && !definitions.emplace(id, child).second)
            throw std::runtime_error("two things are called " + id);
    }
}

// Gathers two things in one walk of the tree: the ids it defines and the ids it needs. Lettering
// names its look in an attribute that is no link, so that need is added by hand; without it the
// look would not be copied into the sprite.
void CollectIds(const Element& element, std::set<std::string>& defined, std::vector<std::string>& used) {
    if (element.tag == "lettering") used.push_back(LookId(element.Attribute("look")));
    for (const auto& [name, value] : element.attributes) {
        if (name == "id") defined.insert(value);
        if (name == "href" && value.starts_with('#')) used.push_back(value.substr(1));
        constexpr std::string_view URL = "url(#";
        // One value may hold several references: "url(#a) url(#b)" yields a and then b, because
        // each search starts behind the previous match.
        for (auto at = value.find(URL); at != std::string::npos; at = value.find(URL, at)) {
            at += URL.size();
            used.push_back(value.substr(at, value.find(')', at) - at));
        }
    }
    for (const Element& child : element.children) CollectIds(child, defined, used);
}

// The first two borders are checked against the width and the last two against the height. "4"
// gives 4 4 4 4 and "4 8" gives 4 4 8 8. Reading stops at the first thing that is not a whole
// number, and then the end of the text is not reached, so "4 x" is refused rather than taken as
// "4".
std::array<int, 4> ParseSlice(const std::string& text) {
    std::istringstream in(text);
    const std::vector<int> borders{std::istream_iterator<int>(in), {}};
    if (in.eof() && borders.size() == 1) return {borders[0], borders[0], borders[0], borders[0]};
    if (in.eof() && borders.size() == 2) return {borders[0], borders[0], borders[1], borders[1]};
    if (in.eof() && borders.size() == 4) return {borders[0], borders[1], borders[2], borders[3]};
    throw std::runtime_error("slice takes 1, 2 or 4 whole numbers");
}

/// A row is: name, wording, look, size and, optionally, a greatest width or a fixed "WIDTHxHEIGHT".
Element SpriteOfRow(const std::vector<std::string>& row) {
    if (row.size() < 4) throw std::runtime_error(row.front() + ": a row needs name, wording, look and size");
    const double size = ParseNumber(row[3]);
    const std::string box = row.size() > 4 ? row[4] : "";
    const std::size_t cross = box.find('x');
    const bool fixed = cross != std::string::npos;

    // Without a fixed box the canvas is roomy, and trimmed afterwards.
    const double characters = TextLength(row[1]);
    const auto breaks = static_cast<double>(std::ranges::count(row[1], '\\'));
    // Five characters at size 40 get 2 * ceil(40 * (5 * 0.6 + 1)) = 320 units of width, and
    // without a backslash 2 * ceil(40 * 1.2) = 96 of height. Doubling after rounding keeps the
    // centre, where the lettering is placed, on a whole unit.
    const double width = fixed ? ParseNumber(box.substr(0, cross)) : 2 * std::ceil(size * (characters * 0.6 + 1));
    const double height = fixed ? ParseNumber(box.substr(cross + 1)) : 2 * std::ceil(size * (breaks * 0.6 + 1.2));

    const auto text = [](double number) { return fmt::format("{}", number); };
    Element lettering{"lettering",
                      {{"look", row[2]}, {"size", row[3]}, {"x", text(width / 2)}, {"y", text(height / 2)}},
                      {{.tag = "", .text = row[1]}}};
    constexpr double EDGE_SHARE = 0.1;  // of the size, left free in a fixed box for the look's edge
    // At size 40 a box of "200x60" gives a fit of 200 - 4 = 196, whereas a plain "300" is passed
    // on as it stands.
    if (!box.empty()) lettering.attributes["fit"] = fixed ? text(width - size * EDGE_SHARE) : box;
    return {"svg",
            {{"id", row[0]}, {"width", text(width)}, {"height", text(height)}, {"trim", fixed ? "no" : "yes"}},
            {std::move(lettering)}};
}

// Runs the work and hands back its result. Any standard exception leaves as a runtime_error with
// the culprit in front, so nested calls build a trail such as "file: sprite: reason".
template <typename Work>
auto Blaming(const std::string& culprit, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", culprit, error.what()));
    }
}

}  // namespace

Studio::Studio(const fs::path& assets) {
    // The palette has to be complete before the loop below, since ParseSvg looks colours up in it.
    // A colour listed twice takes its last value.
    for (const auto& row : ParseTable(ReadSource(assets / "palette.tsv"))) palette[row.at(0)] = row.at(1);
    for (const fs::path& file : FilesBelow(assets / "defs")) {
        Blaming(file.string(), [&] { CollectDefinitions(ParseSvg(file), shared); });
    }
}

std::vector<Drawing> Studio::Read(const fs::path& file, double density) const {
    std::vector<Drawing> drawings = Blaming(file.string(), [&] {
        if (file.extension() == ".svg") return ReadSvg(file, density);
        if (file.extension() == ".tsv") return ReadLetteringTable(file, density);
        return std::vector<Drawing>();
    });
    // Set here for both kinds of source; ReadFolder needs it to say where a duplicate came from.
    for (Drawing& drawing : drawings) drawing.origin = file.string();
    return drawings;
}

std::vector<Drawing> Studio::ReadFolder(const fs::path& folder, double density) const {
    std::vector<Drawing> drawings;
    std::map<std::string, std::string> origins;
    for (const fs::path& file : FilesBelow(folder)) {
        for (Drawing& drawing : Read(file, density)) {
            // The origin is copied into the map before the drawing is moved away. Which duplicate
            // wins depends on the order in which FilesBelow lists the files.
            if (const auto [first, added] = origins.emplace(drawing.name, drawing.origin); added) {
                drawings.push_back(std::move(drawing));
            } else {
                fmt::print(stderr, "warning: {}: {} is already in {}\n", drawing.origin, drawing.name, first->second);
            }
        }
    }
    return drawings;
}

Element Studio::ParseSvg(const fs::path& file) const {
    // Colours are replaced in the raw text, so a $name works anywhere in the source, not just in
    // certain attributes.
    return Element::Parse(WithColours(ReadSource(file)));
}

std::string Studio::WithColours(const std::string& text) const {
    std::string result;
    std::size_t done = 0;
    // In "a $sun;" the sign is at 2 and the name ends at 6, so "a " and the colour are appended
    // and the search goes on at ";". Replacements are not searched again, so a palette value
    // cannot refer to another colour.
    for (auto sign = text.find('$'); sign != std::string::npos; sign = text.find('$', done)) {
        const std::size_t end = std::min(text.find_first_not_of(COLOUR_NAME_CHARACTERS, sign + 1), text.size());
        const std::string name = text.substr(sign + 1, end - sign - 1);
        if (!palette.contains(name)) throw std::runtime_error("the palette has no $" + name);
        result += text.substr(done, sign - done) + palette.at(name);
        done = end;
    }
    return result + text.substr(done);
}

std::vector<Drawing> Studio::ReadSvg(const fs::path& file, double density) const {
    Element root = ParseSvg(file);
    // A width on the root marks a single picture, which is named after its file whatever id it
    // carries. It needs no local definitions, because its own travel inside it.
    if (root.attributes.contains("width")) {
        root.attributes["id"] = file.stem().string();
        return {Complete(std::move(root), {}, density)};
    }
    Definitions local;
    // The sprites of a sheet land in this map beside its definitions, so two sprites with one id
    // are refused, and one sprite may refer to another.
    CollectDefinitions(root, local);
    std::vector<Drawing> drawings;
    for (const Element& child : root.children) {
        if (child.tag != "svg") continue;
        drawings.push_back(Blaming(child.Attribute("id"), [&] { return Complete(child, local, density); }));
    }
    return drawings;
}

std::vector<Drawing> Studio::ReadLetteringTable(const fs::path& file, double density) const {
    std::vector<Drawing> drawings;
    for (const auto& row : ParseTable(ReadSource(file))) drawings.push_back(Complete(SpriteOfRow(row), {}, density));
    return drawings;
}

Drawing Studio::Complete(Element svg, const Definitions& local, double density) const {
    Drawing drawing;
    drawing.name = svg.Attribute("id");
    // Fractions are cut off, so a width of 0.9 becomes 0 and is refused below.
    drawing.width = static_cast<int>(svg.Number("width"));
    drawing.height = static_cast<int>(svg.Number("height"));
    drawing.density = svg.Number("density", density);
    drawing.slice = ParseSlice(svg.Attribute("slice", "0"));
    drawing.trimmed = svg.Attribute("trim") == "yes";
    drawing.atlas = svg.Attribute("atlas");
    if (drawing.name.empty() || drawing.width <= 0 || drawing.height <= 0) {
        throw std::runtime_error("a sprite needs an id, a width and a height");
    }
    // Borders may meet but not cross: a slice of 8 fits a width of 16, not one of 15.
    if (drawing.slice[0] + drawing.slice[1] > drawing.width || drawing.slice[2] + drawing.slice[3] > drawing.height) {
        throw std::runtime_error("the slice borders overlap");
    }
    // The pixels depend on neither, and a sprite may share its name with a definition it uses.
    svg.attributes.erase("id");
    svg.attributes.erase("slice");
    svg.attributes.erase("atlas");

    Element defs{"defs"};
    std::set<std::string> defined;
    std::vector<std::string> used;
    CollectIds(svg, defined, used);
    // The list grows during the loop: if a sprite uses glow and glow uses blur, copying glow
    // appends blur for a later round. Hence the index, as appending can invalidate iterators. Each
    // copy also enters its id in the defined set, so shared needs are copied once and circular
    // references come to an end.
    for (std::size_t index = 0; index < used.size(); ++index) {
        const std::string id = used[index];
        if (defined.contains(id)) continue;
        // The sheet's definitions win over shared ones of the same id. The sprite's own name is
        // the exception: locally it stands for the sprite itself, which would then be copied into
        // itself.
        const Definitions& owner = local.contains(id) && id != drawing.name ? local : shared;
        if (!owner.contains(id)) throw std::runtime_error("nothing is called #" + id);
        CollectIds(defs.children.emplace_back(owner.at(id)), defined, used);
    }
    svg.children.push_back(std::move(defs));
    svg.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    // A viewBox from the source is kept; otherwise one unit of the drawing is one unit of width
    // and height.
    svg.attributes.try_emplace("viewBox", fmt::format("0 0 {} {}", drawing.width, drawing.height));
    drawing.svg = std::move(svg);
    return drawing;
}

}  // namespace luminar::bake
