#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/text/ShapedText.h"

namespace luminar {

class Atlas;
class Face;
class Typeface;

/// Where the characters of a text stand: broken into lines between clusters, made small enough for a box and aligned
/// in it. A line that holds text read from right to left shows its runs in the order their readers read them.
class TextLayout final {
public:
    struct Request {
        std::string text;
        Typeface* typeface;
        /// Takes the place of the typeface; its text is neither wrapped nor made smaller.
        const Atlas* bitmapFont;
        int fontSize;
        Vec2 spacing;
        int maxLines;
        Vec2 box;
        /// The point of the box, and of the text, that lies on the origin; see `PivotPoint`.
        Vec2 pivot;

        bool operator==(const Request&) const = default;
    };

    /// A glyph to draw.
    struct Placed {
        Face* face;
        unsigned index;
        /// Where its pen stands, on the top of its line; the baseline lies the typeface's ascent below.
        Vec2 origin;
    };

    explicit TextLayout(Request request);

    const Request& request() const { return asked; }
    const std::u32string& characters() const { return text; }
    /// Where a caret stands before each character, at the top of its line, and then after the end of the text: the
    /// top-left corner of a character read from left to right, the top-right one of a character read the other way.
    const std::vector<Vec2>& corners() const { return places; }
    const std::vector<Placed>& glyphs() const { return placedGlyphs; }
    int fontSize() const { return size; }
    Vec2 extent() const { return printed; }

private:
    /// Clusters.
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    Vec2 Spacing() const;
    /// The start of the line that follows `full` when `next` no longer fits on it: a little earlier when breaking
    /// at `next` would begin a line with a closing mark or end one with an opening mark.
    Line CarriedOver(Line& full, std::size_t next) const;
    float Advance(const ShapedText::Cluster& cluster) const;
    /// The character before a cluster, or 0 at the start.
    char32_t Before(std::size_t cluster) const;
    /// The line's clusters from left to right.
    std::vector<std::size_t> SeenOrder(const Line& line) const;
    float HeightOf(std::size_t lineCount) const;
    std::vector<Line> BreakLines() const;
    bool Fits(const std::vector<Line>& lines) const;
    void Place(const std::vector<Line>& lines);

    Request asked;
    std::u32string text;
    ShapedText shaped;
    int size;
    std::vector<Vec2> places;
    std::vector<Placed> placedGlyphs;
    Vec2 printed{0, 0};
};

}  // namespace luminar
