/*
 * Opens a font with FreeType for pictures and HarfBuzz for shaping and measures, and turns glyphs
 * into pixels. `Rasterise` takes one of two ways. An outline is thickened, grown and rendered to
 * coverage by FreeType; a colour picture is turned into floats, averaged to the wanted size and
 * written out as straight colour or as a silhouette. A colour face's glyph without a colour bitmap
 * goes the outline way after all. Rasterising sets the size and the glyph slot of the shared
 * `face`, so two threads must not draw from one `Face` at once.
 */
#include "platform/text/Face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace luminar {
namespace {

/// How much of a line a colour picture fills, from its top to its bottom.
constexpr float COLOUR_LINE_SHARE = 0.92f;
/// How much thicker an emboldened face's strokes are, as a share of the size.
constexpr float EMBOLDENING = 1 / 24.f;

// FreeType's 26.6 fixed point: 1.5 pixels become 96.
FT_F26Dot6 Sixtyfourths(float pixels) {
    return std::lround(pixels * 64);
}

// Replaces the glyph by its outer border, `distance` pixels further out: a box 10 pixels wide
// grown by 2 becomes 14 wide. If stroking fails, the glyph stays as it was. The stroker works on
// outlines, so this must happen before the glyph is rendered to a bitmap.
void Grow(FT_Glyph& glyph, float distance) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, Sixtyfourths(distance), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

Face::Shape ShapeOf(const FT_BitmapGlyphRec& glyph) {
    Face::Shape shape{{glyph.left, glyph.top}, {glyph.bitmap.width, glyph.bitmap.rows}};
    for (int y = 0; y < shape.size.y; ++y) {
        // Rows are copied one at a time, since `pitch`, the step between them in bytes, can be
        // larger than the width.
        const std::uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        shape.pixels.insert(shape.pixels.end(), row, row + shape.size.x);
    }
    return shape;
}

/// Premultiplied colours from 0 to 1, four to a pixel.
struct Picture {
    glm::ivec2 size;
    std::vector<float> pixels;

    float* At(int x, int y) { return &pixels[(y * size.x + x) * 4]; }
    const float* At(int x, int y) const { return &pixels[(y * size.x + x) * 4]; }
};

Picture PictureOf(const FT_Bitmap& bitmap) {
    Picture picture{{bitmap.width, bitmap.rows}, std::vector<float>(bitmap.width * bitmap.rows * 4)};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const std::uint8_t* bgra = bitmap.buffer + y * bitmap.pitch + x * 4;
            float* pixel = picture.At(x, y);
            // FreeType stores blue, green, red, alpha. Channels 0, 1 and 2 therefore read bytes 2,
            // 1 and 0, while alpha keeps its place.
            for (int channel = 0; channel < 4; ++channel) pixel[channel] = bgra[channel == 3 ? 3 : 2 - channel] / 255.f;
        }
    }
    return picture;
}

/// For each pixel of a row `factor` times as long, the pixels of the old row under it and how much of each.
std::vector<std::vector<std::pair<int, float>>> Footprints(int from, int to, float factor) {
    std::vector<std::vector<std::pair<int, float>>> footprints(to);
    for (int target = 0; target < to; ++target) {
        // Shrinking 4 pixels to 2 has a factor of 0.5: target 0 covers 0 to 2 and takes half of
        // pixel 0 and half of pixel 1. When the new length was rounded up, as from 5 to 3, the
        // last target would cover 4 to 6; it is cut at 5, so its shares add up to 0.5 and the edge
        // fades instead of reading past the row.
        const float begin = target / factor, end = std::min((target + 1) / factor, float(from));
        for (int source = int(begin); source < end; ++source) {
            const float share = std::min(end, source + 1.f) - std::max(begin, float(source));
            if (share > 0) footprints[target].emplace_back(source, share * factor);
        }
    }
    return footprints;
}

/// Each pixel becomes the average of what lies under it.
Picture Scaled(const Picture& picture, glm::ivec2 size, float factor) {
    const auto across = Footprints(picture.size.x, size.x, factor);
    const auto down = Footprints(picture.size.y, size.y, factor);
    // Already has the new width, but still the old height.
    Picture wide{{size.x, picture.size.y}, std::vector<float>(size.x * picture.size.y * 4)};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            for (const auto [source, share] : across[x]) {
                for (int channel = 0; channel < 4; ++channel)
                    wide.At(x, y)[channel] += share * picture.At(source, y)[channel];
            }
        }
    }
    Picture scaled{size, std::vector<float>(size.x * size.y * 4)};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            for (const auto [source, share] : down[y]) {
                for (int channel = 0; channel < 4; ++channel)
                    scaled.At(x, y)[channel] += share * wide.At(x, source)[channel];
            }
        }
    }
    return scaled;
}

// Clamped because sums of shares can end slightly above 1, which would overflow the byte.
std::uint8_t Byte(float share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
}

/// The picture's coverage, grown all round by `distance` pixels with a soft edge.
Face::Shape Silhouette(const Picture& picture, glm::ivec2 corner, float distance) {
    const int reach = static_cast<int>(std::ceil(distance));
    // Room for the growth on every side. With a reach of 2 the shape is 4 pixels wider and taller,
    // and its corner moves 2 to the left and, as y points up, 2 up.
    Face::Shape shape{corner + glm::ivec2(-reach, reach), picture.size + 2 * reach};
    shape.pixels.resize(shape.size.x * shape.size.y);
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            float most = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                // Undoes the shift of the corner: the shape's pixel (`reach`, `reach`) lies over
                // the picture's pixel (0, 0).
                const int sourceY = y - reach + dy;
                if (sourceY < 0 || sourceY >= picture.size.y) continue;
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sourceX = x - reach + dx;
                    if (sourceX < 0 || sourceX >= picture.size.x) continue;
                    const float near = std::clamp(distance + 0.5f - std::hypot(float(dx), float(dy)), 0.f, 1.f);
                    // The strongest neighbour counts, not the sum, so coverage cannot exceed the
                    // highest alpha within reach.
                    most = std::max(most, near * picture.At(sourceX, sourceY)[3]);
                }
            }
            shape.pixels[y * shape.size.x + x] = Byte(most);
        }
    }
    return shape;
}

Face::Shape InColour(const Picture& picture, glm::ivec2 corner) {
    Face::Shape shape{corner, picture.size, {}, true};
    shape.pixels.reserve(picture.pixels.size());
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        const float alpha = picture.pixels[i + 3];
        // Undoes the premultiplication, as a `Shape` holds straight colours: 0.25 at an alpha of
        // 0.5 becomes 0.5, stored as 128. A clear pixel has no colour to recover and would divide
        // by zero, so it is written as black.
        for (int channel = 0; channel < 3; ++channel)
            shape.pixels.push_back(Byte(alpha > 0 ? picture.pixels[i + channel] / alpha : 0));
        shape.pixels.push_back(Byte(alpha));
    }
    return shape;
}

}  // namespace

std::unique_ptr<Face> Face::Open(const Path& file, int index, bool emboldened) {
    std::unique_ptr<Face> opened(new Face());
    opened->emboldened = emboldened;
    // On failure the destructor releases whatever was made so far.
    if (FT_Init_FreeType(&opened->library) != 0 ||
        FT_New_Face(opened->library, file.c_str(), index, &opened->face) != 0) {
        return nullptr;
    }
    // A face of pictures alone has its measures only in its tables, which HarfBuzz reads.
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    hb_face_t* shapingFace = hb_face_create(blob, index);
    opened->em = static_cast<int>(hb_face_get_upem(shapingFace));
    opened->shaping = hb_font_create(shapingFace);
    hb_font_set_scale(opened->shaping, opened->em, opened->em);
    // The font keeps its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(shapingFace);
    hb_blob_destroy(blob);
    opened->colour = FT_HAS_COLOR(opened->face);
    hb_font_extents_t extents{};
    if (opened->colour && hb_font_get_h_extents(opened->shaping, &extents) && extents.ascender > extents.descender) {
        // With 2048 units to the em, an ascender of 1900 and a descender of -500, this is 0.92 *
        // 2048 / 2400, or about 0.785. Without usable extents the scale stays 1.
        opened->emScale = COLOUR_LINE_SHARE * opened->em / (extents.ascender - extents.descender);
    }
    return opened;
}

Face::~Face() {
    hb_font_destroy(shaping);
    // Closes `face` as well, which belongs to the library.
    FT_Done_FreeType(library);
}

unsigned Face::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(face, character);
}

std::string Face::family() const {
    return face->family_name ? face->family_name : "";
}

float Face::Ascent() const {
    // The descender is negative below the baseline, so the difference is the full height: 800 and
    // -200 give 0.8.
    return static_cast<float>(face->ascender) / (face->ascender - face->descender);
}

float Face::Advance(unsigned glyph) {
    const auto [entry, isNew] = advances.try_emplace(glyph);
    if (isNew) {
        FT_Fixed units = 0;
        // Unscaled, the advance comes in font units: 600 of 1000 to the em is 0.6 at a scale of 1.
        // As it does not depend on the pixel size, one stored value serves all sizes.
        FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units);
        entry->second = emScale * units / em;
    }
    return entry->second;
}

Face::Shape Face::Rasterise(unsigned glyph, float size, float outline, bool silhouette) {
    return colour ? RasteriseColour(glyph, size, outline, silhouette) : RasteriseOutline(glyph, size, outline);
}

Face::Shape Face::RasteriseOutline(unsigned glyph, float size, float outline) {
    FT_Glyph copy = nullptr;
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
    if (FT_Set_Char_Size(face, 0, Sixtyfourths(size * emScale), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    // Changes the outline in the face's slot, so it has to come before `FT_Get_Glyph` copies it.
    // At 48 pixels to the em the strength is 2 pixels.
    if (emboldened && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&face->glyph->outline, Sixtyfourths(size * emScale * EMBOLDENING));
    if (FT_Get_Glyph(face->glyph, &copy) != 0) return {};
    if (outline > 0) Grow(copy, outline);
    Shape shape;
    // On success the outline is freed and `copy` points to the bitmap; on failure it is still the
    // outline. Either way the one release below is right.
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        shape = ShapeOf(*reinterpret_cast<FT_BitmapGlyph>(copy));
    }
    FT_Done_Glyph(copy);
    return shape;
}

Face::Shape Face::RasteriseColour(unsigned glyph, float size, float outline, bool silhouette) {
    const float pixelsPerEm = size * emScale;
    if (FT_IS_SCALABLE(face)) {
        if (FT_Set_Char_Size(face, 0, Sixtyfourths(pixelsPerEm), 72, 72) != 0) return {};
    } else if (face->num_fixed_sizes > 0) {
        // The smallest picture that is not smaller than the one asked, or else the largest.
        int chosen = 0;
        // Asked for 40 from sizes of 20, 32, 64 and 128, the choice moves from 20 to 32 to 64 and
        // stays there, since 128 is no closer.
        for (int i = 0; i < face->num_fixed_sizes; ++i) {
            const float ppem = face->available_sizes[i].y_ppem / 64.f,
                        best = face->available_sizes[chosen].y_ppem / 64.f;
            if (best < pixelsPerEm ? ppem > best : ppem >= pixelsPerEm && ppem < best) chosen = i;
        }
        if (FT_Select_Size(face, chosen) != 0) return {};
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) return {};
    const FT_GlyphSlotRec& slot = *face->glyph;
    // A colour face can also hold plain or empty glyphs. The outline way sets the size and loads
    // the glyph anew, so nothing done here needs undoing.
    if (slot.bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot.bitmap.width == 0)
        return RasteriseOutline(glyph, size, outline);

    // A picture made for 128 pixels to the em and wanted at 32 is scaled by 0.25. The lower bound
    // of 1 keeps a face that reports no size from dividing by zero.
    const float factor = pixelsPerEm / std::max<float>(face->size->metrics.y_ppem, 1);
    const Picture strike = PictureOf(slot.bitmap);
    // At least one pixel each way, so a tiny size still leaves a picture.
    const glm::ivec2 scaledSize = glm::max(glm::ivec2(glm::round(Vec2(strike.size) * factor)), glm::ivec2(1));
    const Picture picture = Scaled(strike, scaledSize, factor);
    // Scaled by the same factor as the picture, so that it keeps its place relative to the pen.
    const glm::ivec2 corner(std::lround(slot.bitmap_left * factor), std::lround(slot.bitmap_top * factor));
    return silhouette || outline > 0 ? Silhouette(picture, corner, outline) : InColour(picture, corner);
}

}  // namespace luminar
