#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "platform/Math.h"
#include "platform/render/Material.h"

namespace luminar {

class Texture;

/// Named pictures packed into a few textures. A bitmap font is an atlas whose pictures are named by their characters.
class Atlas final {
public:
    /// The edges that keep their size when a sprite is sliced, in design units.
    struct Border {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    struct Picture {
        std::shared_ptr<const Texture> page;
        Rect uv;
        /// In design units.
        int width = 0;
        int height = 0;
        Border border;
    };

    /// `index` has a line for each picture: name, page, x, y, width and height in pixels from the page's top-left,
    /// then width, height and the left, right, top and bottom borders in design units, separated by tabs.
    static Result<std::shared_ptr<const Atlas>> Parse(
        std::string name, std::string_view index, const std::function<std::shared_ptr<const Texture>(int)>& loadPage);

    const std::string& name() const { return atlasName; }
    /// Null when there is none of that name.
    const Picture* Find(std::string_view pictureName) const;
    /// The largest width and the largest height among the pictures: a bitmap font's cell.
    glm::ivec2 CellSize() const;

    /// By the end of the name: "…Add" adds, "…Multi" multiplies, all others blend by alpha.
    Material::Blend blend() const;
    /// False for "UIMask".
    bool writesColor() const;

private:
    std::string atlasName;
    std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace luminar
