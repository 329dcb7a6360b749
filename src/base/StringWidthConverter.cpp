/*
 * Decodes UTF-8 into characters, maps them one at a time and encodes the result. Katakana goes
 * through tables, because its half-width forms follow another order and write a voiced sound as
 * two characters. ASCII and its full-width forms lie a fixed distance apart and need only
 * arithmetic. Both public functions share these helpers, and nothing is kept between calls.
 */
#include "base/StringWidthConverter.h"

#include <initializer_list>

#include "base/Text.h"

namespace luminar {

namespace {

using Width = StringWidthConverter;

/// From an ASCII character to its full-width form.
constexpr char32_t ConvertionConstant = 65248;

constexpr char32_t HALF_KANA_MIN_INDEX = U'ｦ';
constexpr char32_t HALF_KANA_MAX_INDEX = U'ﾝ';
constexpr char32_t FULL_KANA_MIN_INDEX = U'ァ';
constexpr char32_t FULL_KANA_MAX_INDEX = U'ヶ';
constexpr char32_t VOICED_MARK = U'ﾞ';
constexpr char32_t SEMI_VOICED_MARK = U'ﾟ';

/// In the order of their half-width forms.
constexpr std::u32string_view PLAIN_KANA =
    U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
    U"ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
// `WidenKana` indexes the table by the distance from ｦ, so it needs exactly one entry for each of
// the 56 code points up to ﾝ.
static_assert(PLAIN_KANA.size() == HALF_KANA_MAX_INDEX - HALF_KANA_MIN_INDEX + 1);
constexpr std::u32string_view VOICED_KANA = U"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
constexpr std::u32string_view SEMI_VOICED_KANA = U"パピプペポ";

constexpr char32_t HALF_NUM_MIN_INDEX = U'0';
constexpr char32_t HALF_AB_L_MIN_INDEX = U'A';
constexpr char32_t HALF_AB_L_MAX_INDEX = U'Z';
constexpr char32_t HALF_AB_S_MIN_INDEX = U'a';
constexpr char32_t HALF_AB_S_MAX_INDEX = U'z';

/// A class of half-width characters and the flag that widens it.
struct Range {
    // Both ends belong to the range.
    char32_t min;
    char32_t max;
    int flag;
};

constexpr Range NUM{HALF_NUM_MIN_INDEX, HALF_NUM_MIN_INDEX + 9, Width::NUM_TO_FULL};
constexpr Range AB_L{HALF_AB_L_MIN_INDEX, HALF_AB_L_MAX_INDEX, Width::AB_L_TO_FULL};
constexpr Range AB_S{HALF_AB_S_MIN_INDEX, HALF_AB_S_MAX_INDEX, Width::AB_S_TO_FULL};
// The ASCII symbols fill the gaps around digits and letters, hence four ranges. The blank lies
// just before `!` and is in none of them, so it is never converted.
constexpr Range KIGOU1{U'!', U'/', Width::KIGOU_TO_FULL};
constexpr Range KIGOU2{U':', U'@', Width::KIGOU_TO_FULL};
constexpr Range KIGOU3{U'[', U'`', Width::KIGOU_TO_FULL};
constexpr Range KIGOU4{U'{', U'~', Width::KIGOU_TO_FULL};

/// The flag of an ASCII character's class; 0 for all else.
int FlagOf(char32_t c) {
    for (const Range& range : {NUM, AB_L, AB_S, KIGOU1, KIGOU2, KIGOU3, KIGOU4}) {
        if (c >= range.min && c <= range.max) return range.flag;
    }
    return 0;
}

// Brings the character to half width first, so either form may come in: Ａ (65313) becomes 65, is
// found in `AB_L`, and leaves as 65313 or 65 by the rule. A character outside the classes returns
// unchanged, half-width katakana included.
char32_t ConvertLatin(char32_t c, int rule) {
    const char32_t half = c > ConvertionConstant ? c - ConvertionConstant : c;
    const int flag = FlagOf(half);
    if (flag == 0) return c;
    return rule & flag ? half + ConvertionConstant : half;
}

// Unicode sets ハ, バ and パ side by side, so a mark adds 1 or 2. ヴ stands apart from ウ and needs its
// own case.
char32_t WithMark(char32_t kana, char32_t mark) {
    if (mark == SEMI_VOICED_MARK) return kana + 2;
    return kana == U'ウ' ? U'ヴ' : kana + 1;
}

/// Empty for the few letters that have no half-width form.
std::u32string NarrowKana(char32_t kana) {
    constexpr auto NOT_FOUND = std::u32string_view::npos;
    // The recursion goes one level deep, as the plain letter is in neither marked table: ガ gives ｶ
    // and then ﾞ.
    if (VOICED_KANA.find(kana) != NOT_FOUND) return NarrowKana(kana == U'ヴ' ? U'ウ' : kana - 1) + VOICED_MARK;
    if (SEMI_VOICED_KANA.find(kana) != NOT_FOUND) return NarrowKana(kana - 2) + SEMI_VOICED_MARK;
    const std::size_t index = PLAIN_KANA.find(kana == U'ヮ' ? U'ワ' : kana);
    if (index == NOT_FOUND) return {};
    return {static_cast<char32_t>(HALF_KANA_MIN_INDEX + index)};
}

bool IsHalfKana(char32_t c) {
    return c >= HALF_KANA_MIN_INDEX && c <= HALF_KANA_MAX_INDEX;
}

/// The half-width katakana at `i` at full width, with the voiced mark after it, which `i` is then moved onto.
char32_t WidenKana(std::u32string_view text, std::size_t& i) {
    // The caller must have checked `IsHalfKana`, or the index would leave the table.
    const char32_t kana = PLAIN_KANA[text[i] - HALF_KANA_MIN_INDEX];
    const char32_t next = i + 1 < text.size() ? text[i + 1] : U'\0';
    if (next != VOICED_MARK && next != SEMI_VOICED_MARK) return kana;
    // The caller's loop then steps past the mark, so ｶﾞ yields ガ alone.
    ++i;
    return WithMark(kana, next);
}

}  // namespace

std::string StringWidthConverter::ConvertString(std::string_view orgStr, int convertRule) {
    const bool kanaToFull = convertRule & KANA_TO_FULL;
    const std::u32string text = DecodeUtf8(orgStr);
    std::u32string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (kanaToFull && IsHalfKana(c)) {
            result += WidenKana(text, i);
        } else if (!kanaToFull && c >= FULL_KANA_MIN_INDEX && c <= FULL_KANA_MAX_INDEX) {
            // One letter may become two characters or, like ヰ, none.
            result += NarrowKana(c);
        } else {
            result += ConvertLatin(c, convertRule);
        }
    }
    return EncodeUtf8(result);
}

std::string ToWordMatchForm(std::string_view text) {
    // The symbol flag is absent, so ！ ends up as the half-width form.
    constexpr int RULE = Width::NUM_TO_FULL | Width::AB_L_TO_FULL | Width::AB_S_TO_FULL | Width::KANA_TO_FULL;
    const std::u32string characters = DecodeUtf8(text);
    std::u32string result;
    result.reserve(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (IsHalfKana(characters[i])) {
            result += WidenKana(characters, i);
            continue;
        }
        // A letter goes to half width first, where its case is changed.
        char32_t half = ConvertLatin(characters[i], Width::KANA_TO_FULL);
        // ａ arrives here as a, turns into A, and is widened to Ａ below.
        if (half >= U'a' && half <= U'z') half -= U'a' - U'A';
        result += ConvertLatin(half, RULE);
    }
    return EncodeUtf8(result);
}

}  // namespace luminar
