#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace luminar {

class Atlas;
class Typeface;

/// Where the characters of a text stand: broken into lines, made small enough for a box and aligned in it.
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

    explicit TextLayout(Request request);

    const Request& request() const { return asked; }
    const std::u32string& characters() const { return text; }
    /// The top-left corner of each character, and then of the end of the text.
    const std::vector<Vec2>& corners() const { return places; }
    int fontSize() const { return size; }
    Vec2 extent() const { return printed; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    Vec2 Spacing() const;
    /// The start of the line that follows `full` when `next` no longer fits on it: a little earlier when breaking
    /// at `next` would begin a line with a closing mark or end one with an opening mark.
    Line CarriedOver(Line& full, std::size_t next) const;
    float Advance(char32_t character) const;
    float HeightOf(std::size_t lineCount) const;
    std::vector<Line> BreakLines() const;
    bool Fits(const std::vector<Line>& lines) const;
    void Place(const std::vector<Line>& lines);

    Request asked;
    std::u32string text;
    int size;
    std::vector<Vec2> places;
    Vec2 printed{0, 0};
};

}  // namespace luminar
