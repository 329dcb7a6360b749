/*
 * Draws each glyph once and packs it into a large texture page, in rows from the top down. On a
 * miss `Get` rasterises, `Pack` copies the pixels and works out the rectangles, and `Reserve`
 * finds the room. A full page empties the whole cache, so a reference from `Get` must not be kept
 * across later calls.
 */
#include "platform/text/GlyphCache.h"

#include "platform/Singleton.h"
#include "platform/render/TextureStorage.h"

namespace luminar {
namespace {

constexpr int PAGE_SIDE = 2048;
/// Clear pixels around each character, so that its edges fade out when it is scaled.
constexpr int MARGIN = 1;

}  // namespace

GlyphCache& GlyphCache::instance() {
    return Lazy<GlyphCache>();
}

const GlyphCache::Glyph& GlyphCache::Get(Face& face, unsigned glyph, float size, float outline, bool silhouette) {
    // A plain face ignores `silhouette`, so leaving it in the key would store the same picture
    // twice.
    const std::tuple key(&face, glyph, size, outline, silhouette && face.coloured());
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    // Packed before its entry is made, because `Reserve` can empty the map on the way.
    Glyph packed = Pack(face.Rasterise(glyph, size, outline, silhouette));
    return glyphs[key] = std::move(packed);
}

GlyphCache::Glyph GlyphCache::Pack(const Face::Shape& shape) {
    const glm::ivec2 size = shape.size + 2 * MARGIN;
    // A glyph without pixels, or too large for a page, becomes an empty one, which `Get` stores
    // like the rest.
    if (shape.pixels.empty() || std::max(size.x, size.y) > PAGE_SIDE) return {};
    const glm::ivec2 at = Reserve(size);

    Texture::Storage& storage = page->storage();
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            std::uint8_t* pixel = storage.image.At(at.x + MARGIN + x, at.y + MARGIN + y);
            const int from = y * shape.size.x + x;
            if (shape.coloured) {
                std::copy_n(&shape.pixels[from * 4], 4, pixel);
            } else {
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = shape.pixels[from];
            }
        }
    }
    // An end of 0 means that no rows are marked yet; otherwise the span widens to take in both.
    storage.firstChangedRow = storage.endChangedRow == 0 ? at.y : std::min(storage.firstChangedRow, at.y);
    storage.endChangedRow = std::max(storage.endChangedRow, at.y + size.y);

    // Image rows count from the top, page coordinates from the bottom: a padded height of 20 at
    // row 0 starts at 2028.
    const Vec2 onPage(at.x, PAGE_SIDE - at.y - size.y);
    // From the top-left corner to the padded bottom-left one: a corner at y 10 and a padded height
    // of 14 give 10 + 1 - 14 = -3.
    const Vec2 fromPen(shape.corner.x - MARGIN, shape.corner.y + MARGIN - size.y);
    return {page,
            {onPage / float{PAGE_SIDE}, (onPage + Vec2(size)) / float{PAGE_SIDE}},
            {fromPen, fromPen + Vec2(size)},
            shape.coloured};
}

glm::ivec2 GlyphCache::Reserve(glm::ivec2 size) {
    // The next row starts below the tallest glyph of the finished one.
    if (cursor.x + size.x > PAGE_SIDE) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!page || cursor.y + size.y > PAGE_SIDE) {
        *this = {};
        page = Texture::FromImage(Image::Blank(PAGE_SIDE, PAGE_SIDE));
        page->storage().growing = true;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

}  // namespace luminar
