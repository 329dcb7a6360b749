#include <algorithm>
#include <numeric>
#include <set>

#include "base/Text.h"
#include "platform/text/Face.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Typeface.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

class Text : public RuntimeTest {
protected:
    static TextLayout Lay(std::string text) {
        return TextLayout({.text = std::move(text),
                           .typeface = &Typeface::Proportional(),
                           .bitmapFont = nullptr,
                           .fontSize = 32,
                           .spacing = {0, 0},
                           .maxLines = 0,
                           .box = {0, 0},
                           .pivot = {0, 1}});
    }

    /// A letter for each glyph: G for the game's font, B for its box, C for a colour face and F for another face.
    static std::string FacesOf(const TextLayout& layout) {
        std::string faces;
        for (const TextLayout::Placed& glyph : layout.glyphs()) {
            const bool own = glyph.face == Typeface::Proportional().own();
            faces += own ? (glyph.index == 0 ? 'B' : 'G') : glyph.face->coloured() ? 'C' : 'F';
        }
        return faces;
    }
};

TEST_F(Text, EachCharacterIsDrawnFromAFaceThatHasItAndWhatNoFaceHasIsOneBox) {
    const struct {
        const char* text;
        const char* faces;
    } cases[] = {
        {"あA1★", "GGGG"},
        {"A❤️B😀", "GCGC"},
        {"❤", "F"},                   // a heart without the emoji style is a letter
        {"👨‍👩‍👧", "C"},  // a family joined into one picture
        {"🇯🇵👍🏽1️⃣", "CCC"},           // a flag, a skin tone, a keycap
        {"김민준", "FFF"},
        {"Ελένη Иван", "FFFFFFFFF"},  // the game's font has these only full-width
        {"שלום", "FFFF"},
        {"\U000FFFFD", "B"},             // no face has it
        {"😀\nA", "CG"},                // a line break is no box either
        {"a\U000FFFFD\u0301b", "GBG"},   // one box for the character and its mark
        {"\U0001FAE9\U0001FAE9", "BB"},  // an emoji newer than the faces
        // What no face has whole is drawn as it composes or in its parts: a letter and a skin tone typed after it,
        // and a Hangul syllable typed as its letters.
        {"A\U0001F3FDB", "GCG"},
        {"\u1100\u1161\u11A8\u1100\u1161", "FF"},
    };
    for (const auto& [text, faces] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FacesOf(Lay(text)), faces);
    }
}

TEST_F(Text, ScriptsThatJoinOrStackAreShaped) {
    const struct {
        const char* text;
        const char* faces;
    } cases[] = {
        {"محمد", "FFFF"},   // each letter in its joined form
        {"प्रिया", "FFFF"},  // the conjunct pr, and the vowel sign that is written before it
        {"น้ำ", "FFFF"},     // the sara am split round the tone mark that it carries
        {"e\u0301", "G"},   // a letter of the game's font and its accent, as the one letter that the font has
    };
    for (const auto& [text, faces] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = Lay(text);
        EXPECT_EQ(FacesOf(layout), faces);
        const std::vector<TextLayout::Placed>& glyphs = layout.glyphs();
        Face& face = *glyphs[0].face;
        // Some glyph is not the one that stands for a character alone, or stands over another.
        std::set<unsigned> alone;
        for (const char32_t character : DecodeUtf8(text)) alone.insert(face.GlyphOf(character));
        bool shaped = false;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            shaped =
                shaped || !alone.contains(glyphs[i].index) || glyphs[i].origin.y != 0 ||
                (i > 0 && glyphs[i].origin.x < glyphs[i - 1].origin.x + face.Advance(glyphs[i - 1].index) * 32 - 1);
        }
        EXPECT_TRUE(shaped);
    }
}

TEST_F(Text, RunsReadFromRightToLeftAreTurnedRound) {
    const struct {
        const char* text;
        /// The characters from left to right.
        std::vector<int> seen;
    } cases[] = {
        {"ab אב", {0, 1, 2, 4, 3}}, {"אב ab", {3, 4, 2, 1, 0}}, {"אב 12", {3, 4, 2, 1, 0}},
        {"ab 12", {0, 1, 2, 3, 4}}, {"محمد", {3, 2, 1, 0}},
    };
    for (const auto& [text, seen] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = Lay(text);
        std::vector<int> order(seen.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [&](int i) { return layout.corners()[i].x; });
        EXPECT_EQ(order, seen);
    }
    // The caret after a text read from right to left stands at its left end.
    const TextLayout hebrew = Lay("אב");
    EXPECT_LT(hebrew.corners().back().x, hebrew.corners()[1].x);
    EXPECT_FLOAT_EQ(hebrew.corners().back().x, 0);
}

}  // namespace
}  // namespace luminar
