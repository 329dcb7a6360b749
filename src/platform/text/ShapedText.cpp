/*
 * Turns a text into clusters with glyphs, advances and directions, in logical order. A text of
 * plain characters goes through `Measure`; otherwise `Shape` finds clusters and levels with ICU,
 * chooses a face and a way of drawing for each cluster, and hands runs of like clusters to
 * `AddOwnRun`, `AddShapedRun` or `AddPieces`. ICU counts in UTF-16 units and the rest in
 * characters, so `unitOf` leads from one to the other. Glyphs are only appended to `drawn`, and a
 * cluster keeps its range there as two indices.
 */
#include "platform/text/ShapedText.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>

#include "base/Text.h"
#include "platform/text/Face.h"
#include "platform/text/Typeface.h"

namespace luminar {
namespace {

// The embedding, override and isolate controls count as well as the letters, since they turn the
// text after them even where no letter is read from right to left.
bool RightToLeft(char32_t character) {
    switch (u_charDirection(character)) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE: return true;
    default: return false;
    }
}

/// Whether the game's font draws the character alone, as it always has: left to right, joined to nothing.
bool Plain(char32_t character, Typeface& typeface) {
    // A line break or another control must not send an otherwise plain text to the shaper;
    // `Measure` gives it no glyph and no width.
    if (character < U' ') return true;
    // A grapheme break class other than OTHER marks a character that may join its neighbours, such
    // as a combining mark, a joiner or half of a flag, so one character would no longer be one
    // cluster.
    return typeface.Has(character) && !RightToLeft(character) &&
           u_getIntPropertyValue(character, UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_OTHER;
}

// `unitOf` gets the unit at which each character begins and then the total. It rises strictly,
// which the search in `ClusterStarts` needs.
std::u16string Utf16(const std::u32string& text, std::vector<std::size_t>& unitOf) {
    std::u16string units;
    units.reserve(text.size());
    unitOf.resize(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        unitOf[i] = units.size();
        const char32_t character = text[i];
        // Beyond 0xffff a character takes two units; 0xd7c0 is 0xd800 less 0x10000 >> 10. U+1F600
        // gives 0xd7c0 + 0x7d = 0xd83d and 0xdc00 + 0x200 = 0xde00.
        if (character > 0xffff) {
            units.push_back(static_cast<char16_t>(0xd7c0 + (character >> 10)));
            units.push_back(static_cast<char16_t>(0xdc00 + (character & 0x3ff)));
        } else {
            units.push_back(static_cast<char16_t>(character));
        }
    }
    unitOf.back() = units.size();
    return units;
}

/// Where the clusters that a reader sees as one character begin, and the end.
std::vector<std::size_t> ClusterStarts(const std::u16string& units, const std::vector<std::size_t>& unitOf) {
    struct Closer {
        void operator()(UBreakIterator* breaker) const { ubrk_close(breaker); }
    };
    UErrorCode status = U_ZERO_ERROR;
    // The iterator holds its text and its position, so each thread has its own. Between calls it
    // may still point at units that are gone, so `ubrk_setText` has to come before any other use.
    static thread_local std::unique_ptr<UBreakIterator, Closer> breaker(
        ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    std::vector<std::size_t> starts;
    // ICU calls do nothing when they are handed a failed status, so what opening left behind is
    // cleared; a failed opening shows as a null `breaker`.
    status = U_ZERO_ERROR;
    if (breaker) ubrk_setText(breaker.get(), reinterpret_cast<const UChar*>(units.data()), units.size(), &status);
    // `unitOf` has one entry more than there are characters, so the fallback ends with the text's
    // length just as the normal path does.
    if (!breaker || U_FAILURE(status)) {
        // Then every character stands alone.
        for (std::size_t i = 0; i < unitOf.size(); ++i) starts.push_back(i);
        return starts;
    }
    // The first boundary is 0 and the last the text's length, so n clusters give n + 1 entries and
    // an empty text gives a single 0.
    for (std::int32_t unit = ubrk_first(breaker.get()); unit != UBRK_DONE; unit = ubrk_next(breaker.get())) {
        // Leads from the unit back to its character: for U+1F600 and an "a", `unitOf` is 0, 2, 3,
        // and the boundaries 0, 2, 3 become 0, 1, 2.
        starts.push_back(std::ranges::lower_bound(unitOf, static_cast<std::size_t>(unit)) - unitOf.begin());
    }
    return starts;
}

/// The level of each unit: 0 throughout unless some of the text is read from right to left.
std::vector<UBiDiLevel> Levels(const std::u16string& units) {
    // These zeros stand if ICU fails, and the text is then laid out from left to right.
    std::vector<UBiDiLevel> levels(units.size(), 0);
    UBiDi* bidi = ubidi_open();
    UErrorCode status = U_ZERO_ERROR;
    // The first strongly directed character sets the base direction of a paragraph; without one it
    // is left to right.
    ubidi_setPara(bidi, reinterpret_cast<const UChar*>(units.data()), units.size(), UBIDI_DEFAULT_LTR, nullptr,
                  &status);
    const UBiDiLevel* found = U_SUCCESS(status) ? ubidi_getLevels(bidi, &status) : nullptr;
    // The levels found belong to `bidi`, so they are copied before it is closed.
    if (found && U_SUCCESS(status)) std::copy(found, found + units.size(), levels.begin());
    ubidi_close(bidi);
    return levels;
}

/// The script of a cluster, or Common for one that goes with any.
UScriptCode ScriptOf(std::u32string_view cluster) {
    UErrorCode status = U_ZERO_ERROR;
    for (const char32_t character : cluster) {
        const UScriptCode script = uscript_getScript(character, &status);
        // Marks are mostly Inherited and punctuation mostly Common, so the letter under them
        // decides.
        if (U_SUCCESS(status) && script != USCRIPT_COMMON && script != USCRIPT_INHERITED) return script;
    }
    return USCRIPT_COMMON;
}

// One buffer for each thread, filled anew by every `ShapeIn`; what is read from it must be copied
// before the next run is shaped.
hb_buffer_t* ShapingBuffer() {
    struct Destroyer {
        void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
    };
    static thread_local std::unique_ptr<hb_buffer_t, Destroyer> buffer(hb_buffer_create());
    return buffer.get();
}

struct ShapedGlyph {
    /// The character it comes from, in the shaped text.
    std::size_t character;
    // The glyph's number in its face: HarfBuzz replaces the character in `codepoint` with it when
    // it shapes.
    unsigned index;
    // In the units of the face, not yet shares of the font size; `AddShapedRun` and `AddPieces`
    // scale it.
    hb_glyph_position_t position;
};

/// The glyphs of `text[begin, end)` in the face, in the order they are seen; the rest of the text is their context.
std::vector<ShapedGlyph> ShapeIn(Face& face, std::u32string_view text, std::size_t begin, std::size_t end,
                                 bool rightToLeft) {
    hb_buffer_t* buffer = ShapingBuffer();
    // This also forgets the direction and the script of the previous run, which would otherwise be
    // kept for this one.
    hb_buffer_clear_contents(buffer);
    // HarfBuzz numbers its clusters by position in the text it is handed, not from `begin`. That
    // is why `ShapedGlyph::character` can index `clusterOf` directly.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Without this flag, joiners and variation selectors would stay as empty glyphs, and a cluster
    // of nothing else would count as spaced.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Fills in what is still unset, the script and the language, and so leaves the direction above
    // alone. It takes one script for the whole buffer, which is why `Shape` breaks its runs where
    // the script changes.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.shaper(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> shaped;
    shaped.reserve(count);
    for (unsigned g = 0; g < count; ++g) shaped.push_back({infos[g].cluster, infos[g].codepoint, positions[g]});
    return shaped;
}

/// The cluster in Unicode's composed form, which is the one that faces have: a Hangul syllable typed as its letters,
/// say, is the syllable.
std::u32string Composed(std::u32string_view cluster) {
    std::vector<std::size_t> unitOf;
    const std::u16string units = Utf16(std::u32string(cluster), unitOf);
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* composer = unorm2_getNFCInstance(&status);
    // Composition grows a text by three times at most.
    std::u16string composed(3 * units.size(), u'\0');
    std::int32_t length = 0;
    if (U_SUCCESS(status)) {
        length = unorm2_normalize(composer, reinterpret_cast<const UChar*>(units.data()),
                                  static_cast<std::int32_t>(units.size()), reinterpret_cast<UChar*>(composed.data()),
                                  static_cast<std::int32_t>(composed.size()), &status);
    }
    // UTF-32 never needs more characters than UTF-16 needs units, so `length` is room enough; the
    // surplus is cut off once `count` is known.
    std::u32string characters(length, U'\0');
    std::int32_t count = 0;
    if (U_SUCCESS(status)) {
        u_strToUTF32(reinterpret_cast<UChar32*>(characters.data()), length, &count,
                     reinterpret_cast<const UChar*>(composed.data()), length, &status);
    }
    // A failure in any step above ends here. The unchanged cluster tells `StandInFor` that there
    // is no composed form to try.
    if (U_FAILURE(status)) return std::u32string(cluster);
    characters.resize(count);
    return characters;
}

/// Where the cluster's parts begin: each character that is seen by itself starts one, and the marks and the
/// characters without a picture that follow it go with it.
std::vector<std::size_t> PartStarts(std::u32string_view cluster) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        const bool mark = (U_GET_GC_MASK(cluster[i]) & U_GC_M_MASK) != 0;
        // The first character starts a part even if it is a mark. For "a", U+0301 and the skin
        // tone U+1F3FD the starts are 0 and 2, and the end 3 follows.
        if (starts.empty() || (!mark && !Typeface::Invisible(cluster[i]))) starts.push_back(i);
    }
    starts.push_back(cluster.size());
    return starts;
}

}  // namespace

std::vector<std::size_t> ClusterBounds(const std::u32string& text) {
    std::vector<std::size_t> unitOf;
    const std::u16string units = Utf16(text, unitOf);
    return ClusterStarts(units, unitOf);
}

std::string CutBetweenClusters(std::string_view text, int length) {
    // Counted in characters, to be comparable with the cluster bounds.
    const std::size_t fitting = DecodeUtf8(CutText(text, length)).size();
    std::u32string characters = DecodeUtf8(text);
    const std::vector<std::size_t> bounds = ClusterBounds(characters);
    // Takes the last bound that is not beyond `fitting`: with bounds 0, 1, 3, 4 and 2 characters
    // fitting, the cut falls at 1. The bounds begin with 0, so there is always one to step back
    // to.
    characters.resize(*std::prev(std::ranges::upper_bound(bounds, fitting)));
    return EncodeUtf8(characters);
}

std::vector<ShapedText::Part> ShapedText::StandInFor(std::u32string_view cluster, Typeface& typeface) {
    // An unchanged composed form is not tried, because `Shape` has already found no face for these
    // very characters.
    if (std::u32string composed = Composed(cluster); composed != cluster) {
        if (Face* face = typeface.FaceFor(composed)) return {{std::move(composed), face}};
    }
    const std::vector<std::size_t> starts = PartStarts(cluster);
    // The end is among the starts, so two entries mean a single part: the whole cluster again,
    // which no face has.
    if (starts.size() <= 2) return {};
    std::vector<Part> parts;
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        std::u32string part(cluster.substr(starts[k], starts[k + 1] - starts[k]));
        Face* face = typeface.FaceFor(part);
        // One part without a face gives up the others too, and the cluster becomes one box.
        if (!face) return {};
        parts.push_back({std::move(part), face});
    }
    return parts;
}

ShapedText::ShapedText(const std::u32string& text, Typeface& typeface) {
    // Without a face of its own a typeface can only be measured: `Shape` falls back on that face
    // for boxes and single characters, and `AddOwnRun` dereferences it.
    const bool plain = !typeface.own() || std::ranges::all_of(text, [&](char32_t c) { return Plain(c, typeface); });
    if (plain) {
        Measure(text, typeface);
    } else {
        Shape(text, typeface);
    }
}

ShapedText::ShapedText(const std::u32string& text, const std::function<float(char32_t)>& advance) {
    pieces.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A width of 0 leaves the cluster unspaced, so the layout adds no letter spacing for it
        // either.
        const float width = text[i] < U' ' ? 0 : advance(text[i]);
        pieces.push_back({i, i + 1, 0, 0, width, width > 0, 0});
    }
}

void ShapedText::Measure(const std::u32string& text, Typeface& typeface) {
    pieces.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t character = text[i];
        const std::size_t first = drawn.size();
        // A space has an advance but nothing to draw.
        if (character > U' ' && typeface.own()) drawn.push_back({typeface.own(), typeface.GlyphOf(character), {0, 0}});
        const bool spaced = character >= U' ';
        pieces.push_back({i, i + 1, first, drawn.size(), spaced ? typeface.Advance(character) : 0, spaced, 0});
    }
}

void ShapedText::Shape(const std::u32string& text, Typeface& typeface) {
    std::vector<std::size_t> unitOf;
    const std::u16string units = Utf16(text, unitOf);
    const std::vector<std::size_t> starts = ClusterStarts(units, unitOf);
    // The bidirectional algorithm is run only when a character calls for it; otherwise all levels
    // are 0.
    const bool anyRightToLeft = std::ranges::any_of(text, RightToLeft);
    const std::vector<UBiDiLevel> levels = anyRightToLeft ? Levels(units) : std::vector<UBiDiLevel>(units.size(), 0);

    std::vector<Face*> faces;
    // `faces`, `ways`, `standIns` and `pieces` share the cluster's number as their index.
    std::vector<Way> ways;
    std::vector<std::vector<Part>> standIns(starts.size());
    // The cluster that each character belongs to, by which `AddShapedRun` hands the shaper's
    // glyphs back.
    std::vector<std::size_t> clusterOf(text.size());
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        const std::size_t begin = starts[k], end = starts[k + 1];
        const std::u32string_view characters = std::u32string_view(text).substr(begin, end - begin);
        Face* face = typeface.FaceFor(characters);
        // Clusters that no face has are listed under the typeface's own, so that neighbouring
        // boxes form one run.
        faces.push_back(face ? face : typeface.own());
        // A letter of the game's font that carries marks has them placed by the shaper too.
        const bool marked = std::ranges::count_if(characters, [](char32_t character) {
                                return !Typeface::Invisible(character);
                            }) > 1;
        if (face) {
            ways.push_back(face != typeface.own() || marked ? Way::SHAPED : Way::ONE_BY_ONE);
        } else {
            standIns[k] = StandInFor(characters, typeface);
            ways.push_back(standIns[k].empty() ? Way::BOX : Way::PIECED);
        }
        std::fill(clusterOf.begin() + begin, clusterOf.begin() + end, k);
        // The level of the first unit stands for the whole cluster, which is never split between
        // directions.
        const UBiDiLevel level = levels[unitOf[begin]];
        mixed = mixed || level % 2 == 1;
        // The glyph range and the advance stay 0 until the run is added; `AddOwnRun` and
        // `AddPieces` count the advance up from there.
        pieces.push_back({begin, end, 0, 0, 0, false, level});
    }

    for (std::size_t first = 0; first < pieces.size();) {
        if (ways[first] == Way::PIECED) {
            AddPieces(pieces[first], standIns[first]);
            ++first;
            continue;
        }
        const auto cluster = [&](std::size_t k) {
            return std::u32string_view(text).substr(pieces[k].begin, pieces[k].end - pieces[k].begin);
        };
        // A run takes the first definite script it meets, and Common clusters such as spaces go
        // along with it. Arabic, a space and Arabic are shaped together, whereas Thai after Arabic
        // starts a new run even in the same face.
        UScriptCode script = ScriptOf(cluster(first));
        std::size_t end = first + 1;
        for (; end < pieces.size(); ++end) {
            if (faces[end] != faces[first] || ways[end] != ways[first] || pieces[end].level != pieces[first].level)
                break;
            const UScriptCode next = ScriptOf(cluster(end));
            if (next == USCRIPT_COMMON) continue;
            // Runs drawn without the shaper do not depend on the script and go on.
            if (script != USCRIPT_COMMON && next != script && ways[first] == Way::SHAPED) break;
            script = next;
        }
        if (ways[first] == Way::SHAPED) {
            AddShapedRun(text, *faces[first], first, end, clusterOf);
        } else {
            AddOwnRun(text, typeface, first, end, ways[first] == Way::BOX);
        }
        first = end;
    }
}

void ShapedText::AddOwnRun(const std::u32string& text, Typeface& typeface, std::size_t first, std::size_t end,
                           bool boxed) {
    Face& face = *typeface.own();
    for (std::size_t k = first; k < end; ++k) {
        Cluster& cluster = pieces[k];
        cluster.firstGlyph = drawn.size();
        if (boxed) {
            // One box for the whole cluster that no face has.
            drawn.push_back({&face, 0, {0, 0}});
            // Glyph 0 is the one that fonts keep for missing characters.
            cluster.advance = face.Advance(0);
            cluster.spaced = true;
        }
        for (std::size_t i = cluster.begin; i < cluster.end && !boxed; ++i) {
            const char32_t character = text[i];
            // Skipped without an advance, so a cluster of nothing but a line break stays unspaced.
            if (Typeface::Invisible(character)) continue;
            // The shaper mirrors brackets by itself, but here it is not asked: "(" in a
            // right-to-left cluster is drawn with the glyph of ")". If the face lacks the mirrored
            // character, the original is drawn.
            const char32_t mirrored = cluster.rightToLeft() ? u_charMirror(character) : character;
            const unsigned glyph = face.GlyphOf(face.Has(mirrored) ? mirrored : character);
            if (character > U' ') drawn.push_back({&face, glyph, {cluster.advance, 0}});
            cluster.advance += face.Advance(glyph);
            cluster.spaced = true;
        }
        cluster.endGlyph = drawn.size();
    }
}

void ShapedText::AddShapedRun(const std::u32string& text, Face& face, std::size_t first, std::size_t end,
                              const std::vector<std::size_t>& clusterOf) {
    // The run's clusters are neighbours, so its characters reach from the first one's begin to the
    // last one's end.
    std::vector<ShapedGlyph> shaped =
        ShapeIn(face, text, pieces[first].begin, pieces[end - 1].end, pieces[first].rightToLeft());
    // A run read from right to left comes out in the order it is seen; each cluster keeps its glyphs in that order.
    std::ranges::stable_sort(shaped, {}, [&](const ShapedGlyph& glyph) { return clusterOf[glyph.character]; });

    const float unit = face.scale() / face.unitsPerEm();
    // After the sort the glyphs stand in cluster order, so one pass hands them all out.
    auto next = shaped.begin();
    for (std::size_t k = first; k < end; ++k) {
        Cluster& cluster = pieces[k];
        cluster.firstGlyph = drawn.size();
        // Starts anew for each cluster, because a glyph's offset is counted from its own cluster's
        // pen and the layout sets clusters one by one.
        hb_position_t pen = 0;
        for (; next != shaped.end() && clusterOf[next->character] == k; ++next) {
            const Vec2 offset(pen + next->position.x_offset, next->position.y_offset);
            drawn.push_back({&face, next->index, offset * unit});
            pen += next->position.x_advance;
        }
        cluster.endGlyph = drawn.size();
        cluster.advance = pen * unit;
        // A ligature of clusters 4 and 5 is reported under the first, so 5 is left with an empty
        // range and no advance.
        cluster.spaced = cluster.endGlyph > cluster.firstGlyph;
    }
}

void ShapedText::AddPieces(Cluster& cluster, const std::vector<Part>& parts) {
    cluster.firstGlyph = drawn.size();
    for (std::size_t p = 0; p < parts.size(); ++p) {
        // The pen moves to the right in either direction, so parts read from right to left are
        // added last to first.
        const Part& part = parts[cluster.rightToLeft() ? parts.size() - 1 - p : p];
        Face& face = *part.face;
        // Taken for each part, as their faces may differ in units and scale.
        const float unit = face.scale() / face.unitsPerEm();
        for (const ShapedGlyph& glyph :
             ShapeIn(face, part.characters, 0, part.characters.size(), cluster.rightToLeft())) {
            const Vec2 offset(glyph.position.x_offset, glyph.position.y_offset);
            drawn.push_back({&face, glyph.index, Vec2(cluster.advance, 0) + offset * unit});
            // The cluster's advance serves as the pen: the next part starts where this one ended.
            cluster.advance += glyph.position.x_advance * unit;
        }
    }
    cluster.endGlyph = drawn.size();
    cluster.spaced = cluster.endGlyph > cluster.firstGlyph;
}

}  // namespace luminar
