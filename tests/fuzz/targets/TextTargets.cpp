// A banned word in disguise: each of its letters in another width, case or compatibility form, in parentheses or
// reversed out of a circle, with marks on it, its kana with their voiced marks apart, and with characters that show
// nothing between them. The server must see through every such disguise, and find at least what the game finds.
#include <fuzzer/FuzzedDataProvider.h>

#include "base/BannedWords.h"
#include "base/Log.h"
#include "base/StringWidthConverter.h"
#include "base/Text.h"
#include "core/MyJsonObject.h"
#include "core/remote/NgWordData.h"
#include "server/Config.h"
#include "server/Json.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace luminar {
namespace {

using namespace server;

struct CharacterRange {
    char32_t first, last;
};

/// Default-ignorable code points, among them those that players have hidden words with.
constexpr CharacterRange IGNORABLES[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

/// Where the capital A of an alphabet of compatibility letters stands, and its small a.
constexpr std::pair<char32_t, char32_t> ALPHABETS[] = {
    {U'Ａ', U'ａ'},      // full width
    {U'Ⓐ', U'ⓐ'},        // circled
    {0x1D400, 0x1D41A},  // mathematical bold
    {0x1D5D4, 0x1D5EE},  // sans-serif bold
    {0x1D670, 0x1D68A},  // monospace
};

/// Small letters in parentheses, and capitals reversed out of a circle and out of a square.
constexpr char32_t WRAPPED_ALPHABETS[] = {0x249C, 0x1F150, 0x1F170};

/// Combining marks that sit on a letter and make no other letter of it.
constexpr CharacterRange MARKS[] = {{0x0300, 0x0344}, {0x0346, 0x036F}, {0x1AB0, 0x1ABD}, {0x20D0, 0x20F0}};

constexpr std::u32string_view VOICED_KANA =
    U"がぎぐげござじずぜぞだぢづでどばびぶべぼガギグゲゴザジズゼゾダヂヅデドバビブベボ";
/// The voiced marks of kana: combining, spacing, and half-width.
constexpr char32_t VOICED_MARKS[] = {0x3099, 0x309B, 0xFF9E};

const std::vector<std::string>& Words() {
    static const std::vector<std::string> words = Config{}.bannedWords;
    return words;
}

char32_t InRange(CharacterRange range, FuzzedDataProvider& input) {
    return input.ConsumeIntegralInRange<char32_t>(range.first, range.last);
}

std::u32string DisguiseLatin(char32_t letter, FuzzedDataProvider& input) {
    const char32_t offset = (letter | 0x20) - U'a';
    if (input.ConsumeBool()) return {input.PickValueInArray(WRAPPED_ALPHABETS) + offset};
    const bool capital = input.ConsumeBool();
    const std::size_t style = input.ConsumeIntegralInRange<std::size_t>(0, std::size(ALPHABETS));
    if (style == std::size(ALPHABETS)) return {capital ? U'A' + offset : U'a' + offset};
    const auto [capitals, smalls] = ALPHABETS[style];
    return {(capital ? capitals : smalls) + offset};
}

/// A kana or ideograph, at half width where it has such a form, a voiced kana perhaps as its plain one and a mark.
std::u32string DisguiseJapanese(char32_t letter, FuzzedDataProvider& input) {
    const bool apart = VOICED_KANA.find(letter) != std::u32string_view::npos && input.ConsumeBool();
    const std::u32string base(1, apart ? letter - 1 : letter);
    std::u32string disguised =
        input.ConsumeBool() ? DecodeUtf8(StringWidthConverter::ConvertString(EncodeUtf8(base), 0)) : base;
    if (apart) disguised += input.PickValueInArray(VOICED_MARKS);
    return disguised;
}

std::u32string Disguise(char32_t letter, FuzzedDataProvider& input) {
    const bool latin = (letter | 0x20) >= U'a' && (letter | 0x20) <= U'z';
    std::u32string disguised = latin ? DisguiseLatin(letter, input) : DisguiseJapanese(letter, input);
    for (int count = input.ConsumeIntegralInRange(0, 2); count > 0; --count) {
        disguised += InRange(input.PickValueInArray(MARKS), input);
    }
    return disguised;
}

char32_t AnyIgnorable(FuzzedDataProvider& input) {
    return InRange(input.PickValueInArray(IGNORABLES), input);
}

void TakeDisguisedWord(ByteView bytes) {
    if (!HasBannedWord(AsText(bytes), Words()) && GameFindsBannedWord(AsText(bytes))) {
        Log::Error("the game finds a banned word in \"{}\" that the server does not", EscapeUri(AsText(bytes)));
    }

    FuzzedDataProvider input(bytes.data(), bytes.size());
    const std::string& word = Words()[input.ConsumeIntegralInRange<std::size_t>(0, Words().size() - 1)];
    // Whole characters before, and a letter after, so that nothing around the word joins with it.
    std::u32string text = DecodeUtf8(input.ConsumeRandomLengthString(16));
    const std::u32string letters = DecodeUtf8(word);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0) {
            for (int count = input.ConsumeIntegralInRange(0, 2); count > 0; --count) text += AnyIgnorable(input);
        }
        text += Disguise(letters[i], input);
    }
    const std::string disguised = EncodeUtf8(text) + "x" + input.ConsumeRemainingBytesAsString();
    if (!HasBannedWord(disguised, Words())) {
        Log::Error("the server misses \"{}\" in \"{}\"", word, EscapeUri(disguised));
    }
}

std::vector<Bytes> DisguisedWordSeeds() {
    std::vector<Bytes> seeds{ToBytes("\x08\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A")};
    for (const char* text :
         {"ｷﾁｶﾞｲ", "fuck\u0301", "死\u00ADね", "死\u0301ね", "s\u0323hit", "キチカ\u309Bイ", "ｷﾁｶ\u309Bｲ",
          "\u24A1\u24B0\u249E\u24A6", "sushi tastes good", "Yamashita san", "Bitchu"}) {
        seeds.push_back(ToBytes(text));
    }
    return seeds;
}

}  // namespace

bool GameFindsBannedWord(std::string_view text) {
    static const NgWordData check = [] {
        NgWordData words;
        words.ReadResponce(MyJsonObject(Json{{"list", Words()}}.dump().c_str()));
        return words;
    }();
    return check.CheckNgWord(text);
}

std::vector<FuzzTarget> TextTargets() {
    return {{"banned-word", TakeDisguisedWord, DisguisedWordSeeds}};
}

}  // namespace luminar
