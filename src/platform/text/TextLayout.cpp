#include "platform/text/TextLayout.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/text/Typeface.h"
#include "platform/widgets/Atlas.h"

namespace luminar {
namespace {

constexpr int LEAST_FONT_SIZE = 4;
/// A side of the box that is shorter than this was not meant as a limit.
constexpr float LEAST_LIMIT = 8;
/// Characters do not fill their line, so the text may be higher than its box by this share of the font size.
constexpr float HEIGHT_SLACK = 0.25f;
constexpr float WIDTH_SLACK = 0.5f;

/// Japanese lines begin with no closing mark and end with no opening one.
constexpr std::u32string_view NO_LINE_START = U"、。，．・：；？！ゝゞヽヾー々…‥）」』】〕〉》］｝〙〗’”!?),.:;]}";
constexpr std::u32string_view NO_LINE_END = U"（「『【〔〈《［｛〘〖‘“([{";
/// How many characters a line gives up to the next for them.
constexpr std::size_t MOST_CARRIED = 2;

}  // namespace

TextLayout::TextLayout(Request request)
    : asked(std::move(request)),
      text(DecodeUtf8(asked.text)),
      size(asked.bitmapFont ? asked.bitmapFont->CellSize().y : std::max(asked.fontSize, 1)) {
    std::vector<Line> lines = BreakLines();
    while (size > LEAST_FONT_SIZE && !Fits(lines)) {
        --size;
        lines = BreakLines();
    }
    Place(lines);
}

Vec2 TextLayout::Spacing() const {
    return asked.bitmapFont ? asked.spacing : asked.spacing * (static_cast<float>(size) / std::max(asked.fontSize, 1));
}

float TextLayout::Advance(char32_t character) const {
    if (character < U' ') return 0;
    if (!asked.bitmapFont) return asked.typeface->Advance(character) * size + Spacing().x;
    const Atlas::Picture* picture = asked.bitmapFont->Find(EncodeUtf8({&character, 1}));
    return picture ? picture->width + Spacing().x : 0;
}

float TextLayout::HeightOf(std::size_t lineCount) const {
    return lineCount * (size + Spacing().y) - Spacing().y;
}

std::vector<TextLayout::Line> TextLayout::BreakLines() const {
    const bool wraps = !asked.bitmapFont && asked.box.x >= LEAST_LIMIT;
    const float room = asked.box.x + Spacing().x + WIDTH_SLACK;
    std::vector<Line> lines{{0, 0, 0}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const float advance = Advance(text[i]);
        if (wraps && advance > 0 && lines.back().width > 0 && lines.back().width + advance > room) {
            lines.push_back(CarriedOver(lines.back(), i));
        }
        lines.back().end = i + 1;
        lines.back().width += advance;
        if (text[i] == U'\n' && i + 1 < text.size()) lines.push_back({i + 1, i + 1, 0});
    }
    for (Line& line : lines) line.width = std::max(line.width - Spacing().x, 0.f);
    return lines;
}

TextLayout::Line TextLayout::CarriedOver(Line& full, std::size_t next) const {
    std::size_t begin = next;
    const auto badBreak = [&] {
        return NO_LINE_START.find(text[begin]) != std::u32string_view::npos ||
               NO_LINE_END.find(text[begin - 1]) != std::u32string_view::npos;
    };
    while (begin > full.begin + 1 && next - begin < MOST_CARRIED && badBreak()) --begin;
    if (badBreak()) begin = next;
    Line carried{begin, begin, 0};
    for (; carried.end < next; ++carried.end) carried.width += Advance(text[carried.end]);
    full.end = begin;
    full.width -= carried.width;
    return carried;
}

bool TextLayout::Fits(const std::vector<Line>& lines) const {
    if (asked.bitmapFont) return true;
    // No size takes away the breaks that the text itself has.
    const auto wrapped = [&](const Line& line) { return line.begin > 0 && text[line.begin - 1] != U'\n'; };
    if (asked.maxLines > 0 && Count(lines) > asked.maxLines && std::ranges::any_of(lines, wrapped)) return false;
    return asked.box.y < LEAST_LIMIT || HeightOf(lines.size()) <= asked.box.y + size * HEIGHT_SLACK;
}

void TextLayout::Place(const std::vector<Line>& lines) {
    printed.y = HeightOf(lines.size());
    Vec2 pen(0, printed.y * (1 - asked.pivot.y) + size + Spacing().y);
    for (const Line& line : lines) {
        pen = {-line.width * asked.pivot.x, pen.y - size - Spacing().y};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            places.push_back(pen);
            pen.x += Advance(text[i]);
        }
        printed.x = std::max(printed.x, line.width);
    }
    places.push_back(pen);
}

}  // namespace luminar
