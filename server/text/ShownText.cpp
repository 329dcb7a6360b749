#include "server/text/ShownText.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <optional>

#include "base/Text.h"

namespace luminar::server {
namespace {

constexpr char32_t JOINER = 0x200D;
constexpr char32_t TEXT_STYLE = 0xFE0E;
constexpr char32_t EMOJI_STYLE = 0xFE0F;
constexpr char32_t BRAILLE_BLANK = 0x2800;  // a symbol by its class, but it shows no dot
/// Symbols by their class that draw nothing, or only stand in for something that is not there.
constexpr char32_t EMPTY_SYMBOLS[] = {0x1D159 /* the null notehead */, 0xFFFC /* an object's place */};
/// Enough for every script's letters and the emoji's selectors, and too few to pile marks over the neighbours.
constexpr int MOST_MARKS = 4;

bool Has(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property);
}

bool IsMark(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

/// What shows nothing itself and steers nothing that a player should be able to steer, or stands for nothing: code
/// points for private use, and those that are unassigned or never will be.
bool IsUnseen(char32_t character) {
    constexpr std::uint32_t UNSEEN_CLASSES =
        U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK | U_GC_CN_MASK | U_GC_CO_MASK | U_GC_CS_MASK;
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & UNSEEN_CLASSES) != 0 ||
           Has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           std::ranges::find(EMPTY_SYMBOLS, character) != std::end(EMPTY_SYMBOLS);
}

bool IsEmoji(char32_t character) {
    return Has(character, UCHAR_EXTENDED_PICTOGRAPHIC) || Has(character, UCHAR_EMOJI_MODIFIER);
}

/// The text or emoji style goes with emoji, the Mongolian selectors with Mongolian letters, and the others with
/// ideographs, whose variants they pick.
bool Varies(char32_t selector, char32_t base) {
    if (selector == TEXT_STYLE || selector == EMOJI_STYLE) return Has(base, UCHAR_EMOJI);
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(selector), &status);
    if (script == USCRIPT_MONGOLIAN) return uscript_getScript(static_cast<UChar32>(base), &status) == USCRIPT_MONGOLIAN;
    return Has(base, UCHAR_IDEOGRAPHIC);
}

/// Whether `character` may stand after `previous` (the last character kept) and before `next`.
bool MayStand(char32_t character, std::optional<char32_t> previous, std::optional<char32_t> next) {
    if (Has(character, UCHAR_VARIATION_SELECTOR)) {
        return previous && !Has(*previous, UCHAR_VARIATION_SELECTOR) && !IsMark(*previous) &&
               Varies(character, *previous);
    }
    if (character == JOINER) {
        const bool afterEmoji = previous && (IsEmoji(*previous) || *previous == EMOJI_STYLE);
        return afterEmoji && next && IsEmoji(*next);
    }
    if (IsUnseen(character)) return false;
    // A mark stands on the character before it, or on a mark or selector that does.
    return !IsMark(character) || (previous && !u_isUWhiteSpace(static_cast<UChar32>(*previous)) && *previous != JOINER);
}

std::u32string KeepShown(std::u32string_view characters) {
    std::u32string kept;
    int marks = 0;  // on the last character kept
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const auto previous = kept.empty() ? std::nullopt : std::optional(kept.back());
        const auto next = i + 1 < characters.size() ? std::optional(characters[i + 1]) : std::nullopt;
        if (!MayStand(characters[i], previous, next)) continue;
        if (!IsMark(characters[i])) {
            marks = 0;
        } else if (++marks > MOST_MARKS) {
            continue;
        }
        kept += characters[i];
    }
    return kept;
}

bool IsVisible(char32_t character) {
    return !IsUnseen(character) && !IsMark(character) && !u_isUWhiteSpace(static_cast<UChar32>(character)) &&
           character != BRAILLE_BLANK;
}

}  // namespace

bool IsShownText(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    return IsValidUtf8(text) && KeepShown(characters) == characters;
}

std::string ToShownText(std::string_view text) {
    return EncodeUtf8(KeepShown(DecodeUtf8(text)));
}

bool LooksBlank(std::string_view text) {
    return std::ranges::none_of(KeepShown(DecodeUtf8(text)), IsVisible);
}

}  // namespace luminar::server
