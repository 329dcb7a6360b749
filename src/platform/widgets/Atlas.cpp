/*
 * Parses an atlas's index into pictures with texture coordinates, and answers questions about
 * them. A parse goes line by line, fetching a page when a line first names it, and the first bad
 * line or absent page fails the whole atlas. Blend mode and colour writing are read from the
 * atlas's name, so renaming one changes how it is drawn.
 */
#include "platform/widgets/Atlas.h"

#include <array>

#include "base/Text.h"
#include "platform/render/Texture.h"

namespace luminar {
namespace {

using Numbers = std::array<int, 11>;

/// The numbers that follow a picture's name.
std::optional<Numbers> ParseNumbers(const std::vector<std::string>& fields) {
    Numbers numbers{};
    if (fields.size() != numbers.size() + 1) return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Text that is no number becomes -1, so it is refused by the same test as a negative one.
        numbers[i] = ParseInt(fields[i + 1]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > UINT16_MAX) return std::nullopt;
    }
    return numbers;
}

}  // namespace

Result<std::shared_ptr<const Atlas>> Atlas::Parse(std::string name, std::string_view index,
                                                  const std::function<std::shared_ptr<const Texture>(int)>& loadPage) {
    auto atlas = std::make_shared<Atlas>();
    atlas->atlasName = std::move(name);
    std::map<int, std::shared_ptr<const Texture>> pages;
    for (const std::string& line : Split(index, '\n')) {
        if (line.empty()) continue;
        const auto fields = Split(line, '\t');
        const auto numbers = ParseNumbers(fields);
        if (!numbers) return Failure{"atlas " + atlas->atlasName + " has a damaged line"};
        const auto [pageNumber, x, y, pixelWidth, pixelHeight, width, height, left, right, top, bottom] = *numbers;

        // Lines of the same page share one texture, so `loadPage` is called once for each page of
        // an index.
        auto& page = pages[pageNumber];
        if (!page) page = loadPage(pageNumber);
        if (!page) return Failure{Format("atlas {0} lacks page {1}", atlas->atlasName, pageNumber)};

        const Vec2 pageSize(page->width(), page->height());
        // The index counts y down from the page's top, the texture coordinates up from its bottom:
        // on a page 256 high, a picture 30 high at y 10 has its lower edge at 216.
        const Vec2 corner(x, page->height() - y - pixelHeight);
        const Rect uv{corner / pageSize, (corner + Vec2(pixelWidth, pixelHeight)) / pageSize};
        // A later line of the same name replaces the earlier picture.
        atlas->pictures[fields[0]] = {page, uv, width, height, {left, right, top, bottom}};
    }
    return std::shared_ptr<const Atlas>(std::move(atlas));
}

const Atlas::Picture* Atlas::Find(std::string_view pictureName) const {
    const auto found = pictures.find(pictureName);
    return found == pictures.end() ? nullptr : &found->second;
}

glm::ivec2 Atlas::CellSize() const {
    // Width and height are taken apart: pictures of 10 by 40 and 30 by 20 give a cell of 30 by 40.
    // No pictures give (0, 0).
    glm::ivec2 cell(0);
    for (const auto& [name, picture] : pictures) cell = glm::max(cell, {picture.width, picture.height});
    return cell;
}

Material::Blend Atlas::blend() const {
    if (atlasName.ends_with("Add")) return Material::Blend::ADD;
    return atlasName.ends_with("Multi") ? Material::Blend::MULTIPLY : Material::Blend::ALPHA;
}

bool Atlas::writesColor() const {
    return atlasName != "UIMask" && !atlasName.ends_with("/UIMask");
}

}  // namespace luminar
