#include "platform/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "base/Files.h"
#include "platform/Journal.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

struct Typefaces {
    Typeface proportional{"Proportional"};
    Typeface monospaced{"Monospaced"};
};

FT_F26Dot6 Sixtyfourths(float pixels) {
    return std::lround(pixels * 64);
}

void Grow(FT_Glyph& glyph, float distance) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, Sixtyfourths(distance), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

Typeface::Shape ShapeOf(const FT_BitmapGlyphRec& glyph) {
    Typeface::Shape shape{{glyph.left, glyph.top}, {glyph.bitmap.width, glyph.bitmap.rows}};
    for (int y = 0; y < shape.size.y; ++y) {
        const std::uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        shape.coverage.insert(shape.coverage.end(), row, row + shape.size.x);
    }
    return shape;
}

}  // namespace

Typeface& Typeface::Proportional() {
    return Lazy<Typefaces>().proportional;
}

Typeface& Typeface::Monospaced() {
    return Lazy<Typefaces>().monospaced;
}

Typeface::Typeface(std::string_view name) {
    const std::string resource = "Fonts/" + std::string(name);
    const Path file = ShareFolder() / "resources" / (resource + ".ttf");
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        Journal::instance().missingAssets.insert(resource);
    }
}

Typeface::~Typeface() {
    FT_Done_FreeType(library);
}

float Typeface::Ascent() const {
    return face ? static_cast<float>(face->ascender) / (face->ascender - face->descender) : 1;
}

float Typeface::Advance(char32_t character) {
    if (!face) return 1;
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

Typeface::Shape Typeface::Rasterise(char32_t character, float size, float outline) {
    FT_Glyph glyph = nullptr;
    if (!face || FT_Set_Char_Size(face, 0, Sixtyfourths(size), 72, 72) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) Grow(glyph, outline);
    Shape shape;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        shape = ShapeOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return shape;
}

}  // namespace luminar
