/*
 * Chooses the face that draws a cluster and keeps the glyph and advance of characters in the
 * typeface's own font. `FaceFor` tries a colour face first if the cluster asks for one, then the
 * own face, then a fallback, and returns null when none has the whole cluster. If the font file
 * does not open, the journal notes it and `face` stays null, so measures fall back to 1.
 */
#include "platform/text/Typeface.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>

#include "platform/Journal.h"
#include "platform/Singleton.h"
#include "platform/text/FallbackFaces.h"

namespace luminar {
namespace {

struct Typefaces {
    Typeface proportional{"Proportional"};
    Typeface monospaced{"Monospaced"};
};

constexpr char32_t TEXT_STYLE = 0xfe0e, EMOJI_STYLE = 0xfe0f, KEYCAP = 0x20e3, JOINER = 0x200d;

/// Whether the characters ask to be drawn as one colour picture: a sequence of emoji, a flag, a keycap, a skin tone or
/// an emoji style.
bool AsksForColour(std::u32string_view cluster) {
    // The text style outweighs every sign of an emoji in the same cluster.
    if (cluster.find(TEXT_STYLE) != std::u32string_view::npos) return false;
    // A joiner counts only after a pictograph at the start, since scripts such as Arabic use
    // joiners as well.
    return std::ranges::any_of(cluster, [&](char32_t character) {
        return character == EMOJI_STYLE || character == KEYCAP ||
               u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER) ||
               u_hasBinaryProperty(character, UCHAR_REGIONAL_INDICATOR) ||
               (character == JOINER && u_hasBinaryProperty(cluster[0], UCHAR_EXTENDED_PICTOGRAPHIC));
    });
}

/// The game's fonts have Greek and Cyrillic only as wide Japanese characters, which look wrong in a word.
bool WideOnly(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &status);
    return script == USCRIPT_GREEK || script == USCRIPT_CYRILLIC;
}

template <class Has>
bool HasAll(std::u32string_view cluster, Has has) {
    // Invisible characters need no glyph, so a face is not turned down for lacking a joiner or a
    // style selector.
    return std::ranges::all_of(cluster,
                               [&](char32_t character) { return Typeface::Invisible(character) || has(character); });
}

bool HasAll(const Face& face, std::u32string_view cluster) {
    return HasAll(cluster, [&](char32_t character) { return face.Has(character); });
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
    face = Face::Open(ShareFolder() / "resources" / (resource + ".ttf"));
    if (!face) Journal::instance().missingAssets.insert(resource);
}

float Typeface::Ascent() const {
    return face ? face->Ascent() : 1;
}

const Typeface::OwnCharacter& Typeface::Own(char32_t character) {
    const auto [entry, isNew] = characters.try_emplace(character);
    if (isNew && face) {
        // Wide-only letters get the glyph for missing characters, and with it that glyph's
        // advance.
        entry->second.glyph = WideOnly(character) ? 0 : face->GlyphOf(character);
        entry->second.advance = face->Advance(entry->second.glyph);
    }
    return entry->second;
}

bool Typeface::Invisible(char32_t character) {
    return character < U' ' || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

float Typeface::Advance(char32_t character) {
    return face ? Own(character).advance : 1;
}

Face* Typeface::FaceFor(std::u32string_view cluster) {
    // The first visible character is the one by which a fallback is looked up; a cluster without
    // any stays with the own face.
    const auto first = std::ranges::find_if_not(cluster, &Typeface::Invisible);
    if (first == cluster.end()) return face.get();
    const bool colour = AsksForColour(cluster);
    FallbackFaces& fallbacks = FallbackFaces::instance();
    // Comes before the own face, which may have the digit of a keycap and would draw it as plain
    // text. A face that is not coloured or lacks part of the cluster is passed over here.
    if (colour) {
        if (Face* pictures = fallbacks.For(*first, true);
            pictures && pictures->coloured() && HasAll(*pictures, cluster))
            return pictures;
    }
    if (face && HasAll(cluster, [&](char32_t character) { return Has(character); })) return face.get();
    // An emoji that is a picture by default, without asking for it, only steers the choice of
    // fallback: if the own face has it, that one has already been returned.
    const bool emoji =
        u_hasBinaryProperty(*first, UCHAR_EMOJI_PRESENTATION) && cluster.find(TEXT_STYLE) == cluster.npos;
    Face* fallback = fallbacks.For(*first, colour || emoji);
    return fallback && HasAll(*fallback, cluster) ? fallback : nullptr;
}

}  // namespace luminar
