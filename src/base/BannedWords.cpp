#include "base/BannedWords.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "base/StringWidthConverter.h"
#include "base/Text.h"

namespace luminar {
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

/// The text with what is written small above or below the line as blanks: the letter raised after "𝐬𝐡𝐢𝐭ᵃ" makes
/// no "shita" of it.
icu::UnicodeString Unraised(const icu::UnicodeString& text) {
    return Rewritten(text, [](UChar32 character) -> std::optional<icu::UnicodeString> {
        const auto type = u_getIntPropertyValue(character, UCHAR_DECOMPOSITION_TYPE);
        if (type != U_DT_SUPER && type != U_DT_SUB) return std::nullopt;
        return icu::UnicodeString(u' ');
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

/// The forms in which a text is searched: the game's own, the folded one and the skeleton, the skeleton of what is on
/// the line if anything is written above or below it, and for a name the skeleton joined up and its words.
struct Forms {
    std::string own, folded, skeleton, unraised, joined;
    std::vector<std::string> words;

    Forms(std::string_view text, Reading reading) : own(ToWordMatchForm(text)) {
        const Normalizers& normalizing = Normalizing();
        const icu::UnicodeString original =
            icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
        const icu::UnicodeString foldedText = Normalized(normalizing.folding, original);
        folded = foldedText == original ? own : ToWordMatchForm(ToUtf8(foldedText));
        const icu::UnicodeString unwrapped = Unwrapped(original);
        const icu::UnicodeString bare =
            WithoutMarks(unwrapped == original ? foldedText : Normalized(normalizing.folding, unwrapped));
        skeleton = bare == foldedText ? folded : ToWordMatchForm(ToUtf8(bare));
        if (const icu::UnicodeString onTheLine = Unraised(unwrapped); onTheLine != unwrapped) {
            unraised = ToWordMatchForm(ToUtf8(WithoutMarks(Normalized(normalizing.folding, onTheLine))));
        }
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

bool IsOneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

/// The lengths that the syllables of romanised Japanese may have where `word` (small Latin letters) is read from, as a
/// set of bits: bit n - 1 stands for n letters. They are Hepburn's and the common variants, with the small tsu as a
/// doubled consonant (Hattori, Bitchu), n before a consonant or at the end, m before b, m and p (Shimbashi), and the
/// long o written "oh" (Satoh).
std::uint8_t SyllablesAt(std::string_view word, std::size_t at) {
    constexpr std::string_view VOWELS = "aiueo";
    const auto letter = [&](std::size_t offset) { return at + offset < word.size() ? word[at + offset] : '\0'; };
    const char first = letter(0), second = letter(1);
    std::uint8_t lengths = 0;
    const auto vowelAfter = [&](std::size_t onset, std::string_view vowels) {
        if (IsOneOf(letter(onset), vowels)) lengths |= 1 << onset;
    };
    const bool beforeConsonant = !IsOneOf(second, VOWELS) && second != 'y';
    if (IsOneOf(first, VOWELS) || (first == 'n' && beforeConsonant) || (first == 'm' && IsOneOf(second, "bmp")) ||
        (first == 'h' && at > 0 && word[at - 1] == 'o' && beforeConsonant) ||
        (IsOneOf(first, "kstpgzdb") && second == first) ||
        (IsOneOf(first, "tc") && second == 'c' && letter(2) == 'h')) {
        lengths |= 1;
    }
    if (IsOneOf(first, "kgsztdnhbpmrj")) vowelAfter(1, VOWELS);
    if (IsOneOf(first, "kgnhmrbpsztd") && second == 'y') vowelAfter(2, "auo");
    if (first == 'y') vowelAfter(1, "auo");
    if (first == 'w') vowelAfter(1, "ao");
    if (first == 'f') vowelAfter(1, "u");
    if (IsOneOf(first, "sc") && second == 'h') vowelAfter(2, VOWELS);
    if (first == 't' && second == 's') vowelAfter(2, "u");
    return lengths;
}

constexpr std::size_t LONGEST_SYLLABLE = 3;

/// Where one syllable of the word ends and the next begins, in some reading of the whole word as romanised Japanese;
/// empty when it reads as none. Each letter is looked at a few times, however long the word.
std::vector<bool> SyllableBreaks(std::string_view word) {
    std::vector<std::uint8_t> lengths(word.size());
    for (std::size_t at = 0; at < word.size(); ++at) lengths[at] = SyllablesAt(word, at);
    const auto each = [&](std::size_t at, auto&& take) {
        for (std::size_t length = 1; length <= LONGEST_SYLLABLE; ++length) {
            if (lengths[at] & (1 << (length - 1))) take(at + length);
        }
    };
    std::vector<bool> reached(word.size() + 1), finishes(word.size() + 1);
    reached[0] = true;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (reached[at]) each(at, [&](std::size_t next) { reached[next] = true; });
    }
    if (!reached[word.size()]) return {};
    finishes[word.size()] = true;
    for (std::size_t at = word.size(); at-- > 0;) {
        each(at, [&](std::size_t next) { finishes[at] = finishes[at] || finishes[next]; });
    }
    std::vector<bool> breaks(word.size() + 1);
    for (std::size_t at = 0; at <= word.size(); ++at) breaks[at] = reached[at] && finishes[at];
    return breaks;
}

/// A Latin letter in the matched form: small, without its marks, and how many bytes it takes there.
struct LatinLetter {
    char small = '\0';
    std::size_t size = 0;

    explicit operator bool() const { return small != '\0'; }
};

/// The Latin letter that begins in the matched form at `at`, or none. The form writes Latin letters at full width and
/// in upper case; a letter with marks (Bitchū, Shitō) is read as the letter it is written on.
LatinLetter LatinLetterAt(std::string_view form, std::size_t at) {
    if (at >= form.size()) return {};
    UChar32 character = 0;
    std::int32_t next = static_cast<std::int32_t>(at);
    U8_NEXT(form.data(), next, static_cast<std::int32_t>(form.size()), character);
    const std::size_t size = static_cast<std::size_t>(next) - at;
    if (character >= 0xFF21 && character <= 0xFF3A) return {static_cast<char>('a' + character - 0xFF21), size};
    icu::UnicodeString decomposition;
    if (character < 0x80 || !Normalizing().decomposition.getDecomposition(character, decomposition)) return {};
    const UChar32 base = decomposition.char32At(0);
    if (base >= 'A' && base <= 'Z') return {static_cast<char>(base - 'A' + 'a'), size};
    if (base >= 'a' && base <= 'z') return {static_cast<char>(base), size};
    return {};
}

/// Where the character before `at` in the matched form begins.
std::size_t CharacterBefore(std::string_view form, std::size_t at) {
    std::int32_t before = static_cast<std::int32_t>(at);
    U8_BACK_1(reinterpret_cast<const std::uint8_t*>(form.data()), 0, before);
    return static_cast<std::size_t>(before);
}

/// The Latin words of one matched form, each read as romanised Japanese once, when a banned word is first found in it:
/// a line of a thousand syllables that hold a banned word each is read once, not once for each of them.
class RomanisedWords final {
public:
    explicit RomanisedWords(std::string_view form) : form(form) {}

    /// Whether what stands in the form from `begin` to `end` is read otherwise than as the word it spells, for it
    /// lies in a longer Latin word that reads as romanised Japanese, and the syllables run across it: Yamashita holds
    /// no "shit" (ya-ma-shi-ta), nor Bitchu (bi-t-chu) a "bitch". A word alone, or one that the syllables spell out
    /// whole, is read as it is: "shitte" (shi-t-te), or a romanised word that the operator bans, such as "kuso" in
    /// Kusoyarou. So are words made of letters that no syllable has, or that end on a lone consonant: "bullshit",
    /// "fuckyou", "shitty". "Shita" and "shite" pass, as the everyday Japanese they are (下, して); an operator who
    /// wants the English reading of the second refused bans it, and it is then read wherever its syllables spell it.
    bool IsReadOtherwise(std::size_t begin, std::size_t end) {
        if (!LatinLetterAt(form, begin)) return false;  // the word holds more than Latin letters
        const Word& word = WordAt(begin);
        if (word.starts.back() < end || word.breaks.empty()) return false;
        return !(word.breaks[word.LetterAt(begin)] && word.breaks[word.LetterAt(end)]);
    }

private:
    struct Word {
        std::vector<std::size_t> starts;  // where each letter begins in the form, and where the word ends
        std::vector<bool> breaks;

        std::size_t LetterAt(std::size_t at) const { return std::ranges::lower_bound(starts, at) - starts.begin(); }
    };

    /// The word that holds the Latin letter at `at`.
    const Word& WordAt(std::size_t at) {
        if (const auto known = words.upper_bound(at); known != words.end() && known->second.starts.front() <= at) {
            return known->second;
        }
        std::size_t first = at;
        while (first > 0 && LatinLetterAt(form, CharacterBefore(form, first))) first = CharacterBefore(form, first);
        Word word;
        std::string letters;
        std::size_t last = first;
        for (LatinLetter letter; (letter = LatinLetterAt(form, last)); last += letter.size) {
            word.starts.push_back(last);
            letters += letter.small;
        }
        word.starts.push_back(last);
        word.breaks = SyllableBreaks(letters);
        return words.emplace(last, std::move(word)).first->second;
    }

    std::string_view form;
    std::map<std::size_t, Word> words;  // by where each ends
};

/// Whether the form of a text holds the form of the word where it reads as that word.
bool Holds(std::string_view text, RomanisedWords& romanised, const std::string& word) {
    if (word.empty()) return false;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        if (!romanised.IsReadOtherwise(at, at + word.size())) return true;
    }
    return false;
}

}  // namespace

bool ReadAlike(std::string_view one, std::string_view other) {
    const Forms first(one, Reading::NAME), second(other, Reading::NAME);
    return Trim(first.folded) == Trim(second.folded) || (!first.joined.empty() && first.joined == second.joined);
}

bool HasBannedWord(std::string_view text, std::span<const std::string> words, Reading reading) {
    const Forms searched(text, reading);
    RomanisedWords own(searched.own), folded(searched.folded), skeleton(searched.skeleton), unraised(searched.unraised);
    // A form that is the one before it, in the text and in the word, finds nothing that one has not found.
    const bool textFolds = searched.folded != searched.own, textBares = searched.skeleton != searched.folded;
    return std::ranges::any_of(FormsOf(words), [&](const Forms& sought) {
        const bool folds = textFolds || sought.folded != sought.own;
        const bool bares = textBares || sought.skeleton != sought.folded;
        return Holds(searched.own, own, sought.own) || (folds && Holds(searched.folded, folded, sought.folded)) ||
               (bares && Holds(searched.skeleton, skeleton, sought.skeleton)) ||
               Holds(searched.unraised, unraised, sought.skeleton) ||
               (reading == Reading::NAME && Spell(searched.words, sought.joined));
    });
}

}  // namespace luminar
