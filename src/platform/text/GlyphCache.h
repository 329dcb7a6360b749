#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/Math.h"
#include "platform/text/Typeface.h"

namespace luminar {

class Texture;

/// The characters drawn lately, packed in rows into a texture at the very size they have on the screen. When the
/// texture is full a new one is begun, and what is still needed is drawn again.
class GlyphCache final {
public:
    struct Glyph {
        /// Null for a blank.
        std::shared_ptr<const Texture> page;
        Rect uv;
        /// In pixels from the pen on the baseline.
        Rect rect;
    };

    static GlyphCache& instance();

    /// Both measures are pixels. The reference holds until the next call.
    const Glyph& Get(Typeface& typeface, char32_t character, float size, float outline);

private:
    Glyph Pack(const Typeface::Shape& shape);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::tuple<const Typeface*, char32_t, float, float>, Glyph> glyphs;
    std::shared_ptr<const Texture> page;
    glm::ivec2 cursor{0, 0};
    int rowHeight = 0;
};

}  // namespace luminar
