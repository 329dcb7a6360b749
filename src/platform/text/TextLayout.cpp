/*
 * Sets a text in lines within a box. The constructor shapes the text once, which is enough because
 * measures in a typeface are shares of the font size; then it breaks the lines and takes a pixel
 * off the size until `Fits` agrees or the least size is reached. `Place` runs last and fills the
 * corners, glyphs and extent. `text`, `shaped` and `size` are initialised from the members
 * declared before them, so that order matters.
 */
#include "platform/text/TextLayout.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <numeric>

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
// In the units of the box, not a share of the font size; it keeps rounding from breaking a line
// that just fits.
constexpr float WIDTH_SLACK = 0.5f;

/// Japanese lines begin with no closing mark and end with no opening one.
constexpr std::u32string_view NO_LINE_START = U"、。，．・：；？！ゝゞヽヾー々…‥）」』】〕〉》］｝〙〗’”!?),.:;]}";
constexpr std::u32string_view NO_LINE_END = U"（「『【〔〈《［｛〘〖‘“([{";
/// How many characters a line gives up to the next for them.
constexpr std::size_t MOST_CARRIED = 2;

ShapedText ShapedTextOf(const std::u32string& text, const TextLayout::Request& asked) {
    if (!asked.bitmapFont) return ShapedText(text, *asked.typeface);
    return ShapedText(text, [&](char32_t character) {
        const Atlas::Picture* picture = asked.bitmapFont->Find(EncodeUtf8({&character, 1}));
        return picture ? static_cast<float>(picture->width) : 0.f;
    });
}

}  // namespace

TextLayout::TextLayout(Request request)
    : asked(std::move(request)),
      text(DecodeUtf8(asked.text)),
      shaped(ShapedTextOf(text, asked)),
      size(asked.bitmapFont ? asked.bitmapFont->CellSize().y : std::max(asked.fontSize, 1)) {
    std::vector<Line> lines = BreakLines();
    // At the least size the lines are kept whether they fit or not.
    while (size > LEAST_FONT_SIZE && !Fits(lines)) {
        --size;
        lines = BreakLines();
    }
    Place(lines);
}

Vec2 TextLayout::Spacing() const {
    // The spacing was asked for at the full font size and shrinks along: 4 at size 20 becomes 3 at
    // size 15.
    return asked.bitmapFont ? asked.spacing : asked.spacing * (static_cast<float>(size) / std::max(asked.fontSize, 1));
}

float TextLayout::Advance(const ShapedText::Cluster& cluster) const {
    if (!cluster.spaced) return 0;
    // A bitmap font's advances are its pictures' widths already and are not scaled.
    return (asked.bitmapFont ? cluster.advance : cluster.advance * size) + Spacing().x;
}

char32_t TextLayout::Before(std::size_t cluster) const {
    const std::size_t character = shaped.clusters()[cluster].begin;
    return character > 0 ? text[character - 1] : 0;
}

float TextLayout::HeightOf(std::size_t lineCount) const {
    // There is one gap fewer than lines: three lines of size 20 with a spacing of 4 are 3 * 24 - 4
    // = 68 high.
    return lineCount * (size + Spacing().y) - Spacing().y;
}

std::vector<TextLayout::Line> TextLayout::BreakLines() const {
    const bool wraps = !asked.bitmapFont && asked.box.x >= LEAST_LIMIT;
    // Every spaced cluster brings its spacing, the last one too, so the room is one spacing wider
    // than the box: three clusters of 32 with a spacing of 2 add up to 102 and fit a box of 100.
    const float room = asked.box.x + Spacing().x + WIDTH_SLACK;
    const std::vector<ShapedText::Cluster>& clusters = shaped.clusters();
    std::vector<Line> lines{{0, 0, 0}};
    for (std::size_t k = 0; k < clusters.size(); ++k) {
        const float advance = Advance(clusters[k]);
        // A cluster wider than the box still goes on a line that has no width yet, so no line is
        // broken off empty.
        if (wraps && advance > 0 && lines.back().width > 0 && lines.back().width + advance > room) {
            lines.push_back(CarriedOver(lines.back(), k));
        }
        lines.back().end = k + 1;
        lines.back().width += advance;
        // The line break belongs to the line it ends; as the last cluster it starts no further
        // line.
        if (text[clusters[k].end - 1] == U'\n' && k + 1 < clusters.size()) lines.push_back({k + 1, k + 1, 0});
    }
    // Takes off the spacing after the last cluster; a line without width stays at 0.
    for (Line& line : lines) line.width = std::max(line.width - Spacing().x, 0.f);
    return lines;
}

TextLayout::Line TextLayout::CarriedOver(Line& full, std::size_t next) const {
    std::size_t begin = next;
    const auto badBreak = [&] {
        return NO_LINE_START.find(text[shaped.clusters()[begin].begin]) != std::u32string_view::npos ||
               NO_LINE_END.find(Before(begin)) != std::u32string_view::npos;
    };
    while (begin > full.begin + 1 && next - begin < MOST_CARRIED && badBreak()) --begin;
    // If stepping back finds no good place, the line breaks where it was full. With "。" next, one
    // step back is enough when an ordinary letter stands before it: that letter moves down too.
    if (badBreak()) begin = next;
    Line carried{begin, begin, 0};
    for (; carried.end < next; ++carried.end) carried.width += Advance(shaped.clusters()[carried.end]);
    full.end = begin;
    // Both widths still contain the spacing after each cluster, so they can be subtracted
    // directly.
    full.width -= carried.width;
    return carried;
}

bool TextLayout::Fits(const std::vector<Line>& lines) const {
    if (asked.bitmapFont) return true;
    // No size takes away the breaks that the text itself has.
    const auto wrapped = [&](const Line& line) { return line.begin > 0 && Before(line.begin) != U'\n'; };
    // Three lines made by the text's own breaks pass a limit of 2, as long as none of them was
    // wrapped.
    if (asked.maxLines > 0 && Count(lines) > asked.maxLines && std::ranges::any_of(lines, wrapped)) return false;
    return asked.box.y < LEAST_LIMIT || HeightOf(lines.size()) <= asked.box.y + size * HEIGHT_SLACK;
}

std::vector<std::size_t> TextLayout::SeenOrder(const Line& line) const {
    std::vector<std::size_t> order(line.end - line.begin);
    std::iota(order.begin(), order.end(), line.begin);
    if (!shaped.bidirectional() || order.empty()) return order;
    std::vector<UBiDiLevel> levels;
    for (const std::size_t k : order) levels.push_back(shaped.clusters()[k].level);
    std::vector<std::int32_t> logical(order.size());
    // The result names the cluster for each place from the left: levels 0, 1, 1, 0 give 0, 2, 1,
    // 3. It has to be done line by line, after breaking.
    ubidi_reorderVisual(levels.data(), Count(levels), logical.data());
    for (std::size_t seen = 0; seen < order.size(); ++seen) order[seen] = line.begin + logical[seen];
    return order;
}

void TextLayout::Place(const std::vector<Line>& lines) {
    const std::vector<ShapedText::Cluster>& clusters = shaped.clusters();
    const std::vector<ShapedText::Glyph>& glyphs = shaped.glyphs();
    places.assign(text.size() + 1, Vec2(0, 0));
    printed.y = HeightOf(lines.size());
    // Starts one line too high, because each line first moves the pen down.
    Vec2 pen(0, printed.y * (1 - asked.pivot.y) + size + Spacing().y);
    Vec2 end = pen;
    for (const Line& line : lines) {
        // Each line is aligned by its own width: a pivot of 0.5 puts its middle on the origin.
        pen = {-line.width * asked.pivot.x, pen.y - size - Spacing().y};
        end = pen;
        for (const std::size_t k : SeenOrder(line)) {
            const ShapedText::Cluster& cluster = clusters[k];
            const float advance = Advance(cluster);
            // The right edge of the character itself, without the spacing behind it.
            const Vec2 right = pen + Vec2(advance > 0 ? advance - Spacing().x : 0, 0);
            std::fill(places.begin() + cluster.begin, places.begin() + cluster.end,
                      cluster.rightToLeft() ? right : pen);
            for (std::size_t g = cluster.firstGlyph; g < cluster.endGlyph; ++g) {
                placedGlyphs.push_back({glyphs[g].face, glyphs[g].index, pen + glyphs[g].offset * float(size)});
            }
            // The caret at the end follows the last cluster in reading order, wherever that is
            // seen; after one read from right to left it stands on the left.
            if (k + 1 == line.end) end = cluster.rightToLeft() ? pen : pen + Vec2(advance, 0);
            pen.x += advance;
        }
        printed.x = std::max(printed.x, line.width);
    }
    places.back() = end;
}

}  // namespace luminar
