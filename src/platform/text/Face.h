#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "base/Bytes.h"
#include "base/Files.h"
#include "platform/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace luminar {

/// One font file opened for drawing: which glyph stands for a character, how far each glyph moves the pen, and its
/// pictures at any size. Measures are shares of the font size, so text is laid out alike at every resolution. A colour
/// face (emoji) keeps its pictures at a few fixed sizes; they are scaled to the size asked, and to the height of a
/// line.
class Face final {
public:
    /// A glyph's picture, the top row first.
    struct Shape {
        /// From the pen on the baseline to the top-left corner, y up.
        glm::ivec2 corner{0, 0};
        glm::ivec2 size{0, 0};
        /// A byte of coverage for each pixel, or, when `coloured`, four: straight red, green, blue and alpha.
        Bytes pixels;
        bool coloured = false;
    };

    /// Null when the file cannot be read as a font. An `emboldened` face draws its outlines thicker than they are.
    static std::unique_ptr<Face> Open(const Path& file, int index = 0, bool emboldened = false);
    Face(const Face&) = delete;
    ~Face();

    /// 0, the face's box, for a character it does not have.
    unsigned GlyphOf(char32_t character) const;
    bool Has(char32_t character) const { return GlyphOf(character) != 0; }
    bool coloured() const { return colour; }
    std::string family() const;
    /// The share of the font size that the face's em is drawn at: 1, but for a colour face, whose pictures fill a line.
    float scale() const { return emScale; }
    /// From the top of a line to its baseline.
    float Ascent() const;
    float Advance(unsigned glyph);
    /// In pixels. The shape is grown all round by `outline`. A colour glyph's `silhouette` is its shape as coverage
    /// alone, for what is drawn behind it; an outline always gives the silhouette.
    Shape Rasterise(unsigned glyph, float size, float outline, bool silhouette);
    /// For HarfBuzz, in the face's own units, with the scale set to one em.
    hb_font_t* shaper() const { return shaping; }
    int unitsPerEm() const { return em; }

private:
    Face() = default;
    Shape RasteriseOutline(unsigned glyph, float size, float outline);
    Shape RasteriseColour(unsigned glyph, float size, float outline, bool silhouette);

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaping = nullptr;
    int em = 1;
    bool colour = false;
    bool emboldened = false;
    float emScale = 1;
    std::unordered_map<unsigned, float> advances;
};

}  // namespace luminar
