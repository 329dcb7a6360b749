/*
 * Finds a system font for a character. The constructor turns fontconfig's sorted list into
 * `fonts`; `For` answers from `found` or lets `Find` walk that list in order, and `Opened` opens
 * each font on first need. Misses are remembered as null, both for characters and for files, so
 * neither is tried twice. If fontconfig cannot be read the list stays empty, and lookups give
 * null.
 */
#include "platform/text/FallbackFaces.h"

#include <fontconfig/fontconfig.h>

#include "base/Log.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

/// The game's letters are bold; a font lighter than this is drawn bolder beside them.
constexpr int LIGHTEST_UNTOUCHED = FC_WEIGHT_MEDIUM;

/// Marks a character looked up for a colour face.
constexpr char32_t COLOUR_BIT = 0x80000000;

}  // namespace

FallbackFaces& FallbackFaces::instance() {
    return Lazy<FallbackFaces>();
}

FallbackFaces::FallbackFaces() : config(FcInitLoadConfigAndFonts()) {
    if (!config) {
        Log::Warning("No fonts beyond the game's own: fontconfig cannot be read");
        return;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:weight=bold"));
    // `FcFontSort` expects a pattern that has been through both the configured rules and the
    // defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Trimming would drop fonts that add no new characters, such as a colour font behind a plain
    // one that covers the same ones.
    sorted = FcFontSort(config, pattern, /*trim=*/FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!sorted) return;
    for (int i = 0; i < sorted->nfont; ++i) {
        const FcPattern* font = sorted->fonts[i];
        FcChar8* file = nullptr;
        FcCharSet* characters = nullptr;
        FcBool scalable = FcFalse, colour = FcFalse;
        int index = 0, weight = FC_WEIGHT_REGULAR;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) {
            continue;
        }
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
        FcPatternGetBool(font, FC_COLOR, 0, &colour);
        // Old screen fonts have a few sizes and no outlines.
        if (!scalable && !colour) continue;
        // The file name is copied, but `characters` still points into `sorted`, which must
        // therefore live as long as `fonts`. A font that states no weight counts as regular, and
        // so is emboldened unless it is a colour font.
        fonts.push_back({reinterpret_cast<const char*>(file), index, colour == FcTrue,
                         colour != FcTrue && weight < LIGHTEST_UNTOUCHED, characters});
    }
}

FallbackFaces::~FallbackFaces() {
    if (sorted) FcFontSetDestroy(sorted);
    if (config) FcConfigDestroy(config);
}

Face* FallbackFaces::For(char32_t character, bool colour) {
    // Unicode ends at 0x10FFFF, so the top bit is free to keep the two answers apart: U+2764 is
    // stored under 0x2764 when plain and 0x80002764 when in colour.
    const auto [entry, isNew] = found.try_emplace(character | (colour ? COLOUR_BIT : 0));
    if (isNew) entry->second = Find(character, colour);
    return entry->second;
}

Face* FallbackFaces::Find(char32_t character, bool colour) {
    // When colour is asked, the first round takes colour fonts alone and the second any font.
    // Otherwise list order alone decides, and a colour face can still be the answer.
    for (const bool colourOnly : {colour, false}) {
        for (const Font& font : fonts) {
            if (colourOnly && !font.colour) continue;
            if (!FcCharSetHasChar(font.characters, character)) continue;
            // Fontconfig's list can be older than the files; the face itself has the last word.
            if (Face* face = Opened(font); face && face->Has(character)) return face;
        }
    }
    return nullptr;
}

Face* FallbackFaces::Opened(const Font& font) {
    // The index is part of the key because one file can hold several faces. Faces live on the heap
    // and are not removed, so the pointers kept in `found` stay good.
    const auto [entry, isNew] = opened.try_emplace({font.file, font.index});
    if (isNew) {
        entry->second = Face::Open(font.file, font.index, font.embolden);
        if (!entry->second) Log::Warning("The font {} cannot be read", font.file.string());
    }
    return entry->second.get();
}

}  // namespace luminar
