#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/Math.h"
#include "platform/text/Face.h"

namespace luminar {

class Texture;

/// The glyphs drawn lately, packed in rows into a texture at the very size they have on the screen: white with their
/// coverage as alpha, to be tinted, and colour glyphs in their own colours beside them. When the texture is full a new
/// one is begun, and what is still needed is drawn again.
class GlyphCache final {
public:
    struct Glyph {
        /// Null for a blank.
        std::shared_ptr<const Texture> page;
        Rect uv;
        /// In pixels from the pen on the baseline.
        Rect rect;
        /// Drawn in its own colours, which a tint would spoil.
        bool coloured = false;
    };

    static GlyphCache& instance();

    /// Both measures are pixels; see `Face::Rasterise`. The reference holds until the next call.
    const Glyph& Get(Face& face, unsigned glyph, float size, float outline, bool silhouette);

private:
    Glyph Pack(const Face::Shape& shape);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::tuple<const Face*, unsigned, float, float, bool>, Glyph> glyphs;
    std::shared_ptr<const Texture> page;
    glm::ivec2 cursor{0, 0};
    int rowHeight = 0;
};

}  // namespace luminar
