#include "server/text/BannedWords.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "base/StringWidthConverter.h"
#include "base/Text.h"

namespace luminar::server {
namespace {

constexpr UChar32 VOICED_MARK = 0x3099;
constexpr UChar32 SEMI_VOICED_MARK = 0x309A;
constexpr UChar32 SPACING_VOICED_MARK = 0x309B;
constexpr UChar32 SPACING_SEMI_VOICED_MARK = 0x309C;
constexpr UChar32 BRAILLE_BLANK = 0x2800;  // a symbol by its class, but it shows no dot
/// Where compatibility writes digits, letters, Hangul and ideographs in parentheses.
struct CharacterRange {
    UChar32 first, last;

    bool Holds(UChar32 character) const { return character >= first && character <= last; }
};
constexpr CharacterRange PARENTHESISED[] = {{0x2474, 0x2487}, {0x249C, 0x24B5}, {0x3200, 0x3243}, {0x1F110, 0x1F12A}};

/// Capital letters reversed out of a circle or a square, A to Z: they have no compatibility form of their own.
constexpr CharacterRange REVERSED_ALPHABETS[] = {{0x1F150, 0x1F169}, {0x1F170, 0x1F189}};

using Instance = const icu::Normalizer2* (*)(UErrorCode&);

const icu::Normalizer2& Load(Instance instance) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = instance(status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return *normalizer;
}

/// The forms of Unicode that the search goes through.
struct Normalizers {
    const icu::Normalizer2& folding = Load(&icu::Normalizer2::getNFKCCasefoldInstance);
    const icu::Normalizer2& decomposition = Load(&icu::Normalizer2::getNFDInstance);
    const icu::Normalizer2& composition = Load(&icu::Normalizer2::getNFCInstance);
    const icu::Normalizer2& compatibleDecomposition = Load(&icu::Normalizer2::getNFKDInstance);
};

const Normalizers& Normalizing() {
    static const Normalizers normalizers;
    return normalizers;
}

icu::UnicodeString Normalized(const icu::Normalizer2& form, const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString normalized = form.normalize(text, status);
    return U_SUCCESS(status) ? normalized : icu::UnicodeString();
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::uint32_t ClassOf(UChar32 character) {
    return U_GET_GC_MASK(character);
}

/// The text with each character for which `replace` gives a replacement replaced by it. Most texts are left as they
/// are, and are then not copied character by character.
template <typename Replace>
icu::UnicodeString Rewritten(const icu::UnicodeString& text, Replace replace) {
    icu::UnicodeString rewritten;
    std::int32_t unchanged = 0;  // where the characters begin that are still to be copied as they are
    for (std::int32_t i = 0; i < text.length();) {
        const UChar32 character = text.char32At(i);
        const std::int32_t next = i + U16_LENGTH(character);
        if (const std::optional<icu::UnicodeString> replacement = replace(character)) {
            rewritten.append(text, unchanged, i - unchanged).append(*replacement);
            unchanged = next;
        }
        i = next;
    }
    if (unchanged == 0) return text;
    return rewritten.append(text, unchanged, text.length() - unchanged);
}

bool IsIn(std::span<const CharacterRange> ranges, UChar32 character) {
    return std::ranges::any_of(ranges, [&](CharacterRange range) { return range.Holds(character); });
}

/// The letters inside a parenthesised letter, digit or ideograph, or nothing for any other character.
std::optional<icu::UnicodeString> InParentheses(UChar32 character) {
    icu::UnicodeString decomposition;
    if (!IsIn(PARENTHESISED, character) ||
        !Normalizing().compatibleDecomposition.getDecomposition(character, decomposition)) {
        return std::nullopt;
    }
    const std::int32_t length = decomposition.length();
    if (length < 3 || decomposition[0] != u'(' || decomposition[length - 1] != u')') return std::nullopt;
    return decomposition.tempSubString(1, length - 2);
}

/// The spacing voiced marks as the combining ones, which compose with their kana, and the letters in parentheses or
/// reversed out of a circle or square as plain letters.
icu::UnicodeString Unwrapped(const icu::UnicodeString& text) {
    return Rewritten(text, [](UChar32 character) -> std::optional<icu::UnicodeString> {
        if (character == SPACING_VOICED_MARK) return icu::UnicodeString(VOICED_MARK);
        if (character == SPACING_SEMI_VOICED_MARK) return icu::UnicodeString(SEMI_VOICED_MARK);
        for (const CharacterRange alphabet : REVERSED_ALPHABETS) {
            if (alphabet.Holds(character)) {
                return icu::UnicodeString(static_cast<UChar32>(u'A' + character - alphabet.first));
            }
        }
        return InParentheses(character);
    });
}

/// The text, which is composed, with the marks taken off its letters, but for the voiced marks of kana.
icu::UnicodeString WithoutMarks(const icu::UnicodeString& text) {
    const icu::UnicodeString decomposed = Normalized(Normalizing().decomposition, text);
    const icu::UnicodeString bare = Rewritten(decomposed, [](UChar32 character) -> std::optional<icu::UnicodeString> {
        const bool voices = character == VOICED_MARK || character == SEMI_VOICED_MARK;
        if (voices || (ClassOf(character) & U_GC_M_MASK) == 0) return std::nullopt;
        return icu::UnicodeString();
    });
    // Composing what was only decomposed gives back the text.
    return bare == decomposed ? text : Normalized(Normalizing().composition, bare);
}

/// What stands between the words of a name: blanks of every kind and punctuation.
bool StandsApart(UChar32 character) {
    return u_isUWhiteSpace(character) || character == BRAILLE_BLANK || (ClassOf(character) & U_GC_P_MASK);
}

/// The text without what stands between the words of a name.
icu::UnicodeString Joined(const icu::UnicodeString& text) {
    return Rewritten(text, [](UChar32 character) -> std::optional<icu::UnicodeString> {
        return StandsApart(character) ? std::optional(icu::UnicodeString()) : std::nullopt;
    });
}

/// The words of a name, in the form in which words are matched.
std::vector<std::string> WordsOf(const icu::UnicodeString& text) {
    std::vector<std::string> words;
    icu::UnicodeString word;
    const auto endWord = [&] {
        if (!word.isEmpty()) words.push_back(ToWordMatchForm(ToUtf8(word)));
        word.remove();
    };
    for (std::int32_t i = 0; i < text.length(); i += U16_LENGTH(text.char32At(i))) {
        const UChar32 character = text.char32At(i);
        if (StandsApart(character)) {
            endWord();
        } else {
            word.append(character);
        }
    }
    endWord();
    return words;
}

/// Whether whole words of a name, one after the other, spell the banned word: "f u c k" and "S.H.I.T" do, while
/// "Hiroshi Tanaka" is no "shit", as neither of its words is.
bool Spell(std::span<const std::string> words, const std::string& banned) {
    if (banned.empty()) return false;
    for (std::size_t first = 0; first < words.size(); ++first) {
        std::string spelt;
        for (std::size_t next = first; next < words.size() && spelt.size() < banned.size(); ++next) {
            spelt += words[next];
        }
        if (spelt == banned) return true;
    }
    return false;
}

/// The forms in which a text is searched: the game's own, the folded one and the skeleton, and for a name the
/// skeleton joined up and its words.
struct Forms {
    std::string own, folded, skeleton, joined;
    std::vector<std::string> words;

    Forms(std::string_view text, Reading reading) : own(ToWordMatchForm(text)) {
        const Normalizers& normalizing = Normalizing();
        const icu::UnicodeString original =
            icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
        const icu::UnicodeString foldedText = Normalized(normalizing.folding, original);
        folded = ToWordMatchForm(ToUtf8(foldedText));
        const icu::UnicodeString unwrapped = Unwrapped(original);
        const icu::UnicodeString bare =
            WithoutMarks(unwrapped == original ? foldedText : Normalized(normalizing.folding, unwrapped));
        skeleton = bare == foldedText ? folded : ToWordMatchForm(ToUtf8(bare));
        if (reading == Reading::NAME) {
            joined = ToWordMatchForm(ToUtf8(Joined(bare)));
            words = WordsOf(bare);
        }
    }
};

/// The forms of the words, made again only when the words change: folding them for every line would cost more than
/// the line's own.
std::span<const Forms> FormsOf(std::span<const std::string> words) {
    thread_local std::vector<std::string> known;
    thread_local std::vector<Forms> forms;
    if (!std::ranges::equal(words, known)) {
        known.assign(words.begin(), words.end());
        forms.clear();
        for (const std::string& word : words) forms.emplace_back(word, Reading::NAME);
    }
    return forms;
}

bool Holds(const std::string& text, const std::string& word) {
    return !word.empty() && Contains(text, word);
}

}  // namespace

bool ReadAlike(std::string_view one, std::string_view other) {
    const Forms first(one, Reading::NAME), second(other, Reading::NAME);
    return Trim(first.folded) == Trim(second.folded) || (!first.joined.empty() && first.joined == second.joined);
}

bool HasBannedWord(std::string_view text, std::span<const std::string> words, Reading reading) {
    const Forms searched(text, reading);
    return std::ranges::any_of(FormsOf(words), [&](const Forms& sought) {
        return Holds(searched.own, sought.own) || Holds(searched.folded, sought.folded) ||
               Holds(searched.skeleton, sought.skeleton) ||
               (reading == Reading::NAME && Spell(searched.words, sought.joined));
    });
}

}  // namespace luminar::server
