// A banned word in disguise: each of its letters in another width, case or compatibility form, with characters that
// show nothing between them. The server must see through every such disguise, and find at least what the game finds.
#include <fuzzer/FuzzedDataProvider.h>

#include "base/Log.h"
#include "base/StringWidthConverter.h"
#include "base/Text.h"
#include "core/MyJsonObject.h"
#include "core/remote/NgWordData.h"
#include "server/Config.h"
#include "server/Json.h"
#include "server/text/BannedWords.h"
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

const std::vector<std::string>& Words() {
    static const std::vector<std::string> words = Config{}.bannedWords;
    return words;
}

std::u32string Disguise(char32_t letter, FuzzedDataProvider& input) {
    const bool latin = (letter | 0x20) >= U'a' && (letter | 0x20) <= U'z';
    if (latin) {
        const char32_t offset = (letter | 0x20) - U'a';
        const bool capital = input.ConsumeBool();
        const std::size_t style = input.ConsumeIntegralInRange<std::size_t>(0, std::size(ALPHABETS));
        if (style == std::size(ALPHABETS)) return {capital ? U'A' + offset : U'a' + offset};
        const auto [capitals, smalls] = ALPHABETS[style];
        return {(capital ? capitals : smalls) + offset};
    }
    if (input.ConsumeBool())
        return DecodeUtf8(StringWidthConverter::ConvertString(EncodeUtf8(std::u32string(1, letter)), 0));
    return {letter};
}

char32_t AnyIgnorable(FuzzedDataProvider& input) {
    const CharacterRange range = input.PickValueInArray(IGNORABLES);
    return input.ConsumeIntegralInRange<char32_t>(range.first, range.last);
}

void TakeDisguisedWord(ByteView bytes) {
    if (!HasBannedWord(AsText(bytes), Words()) && GameWordCheck().CheckNgWord(AsText(bytes))) {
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
    return {ToBytes("ｷﾁｶﾞｲ"), ToBytes("fuck\u0301"), ToBytes("\x08\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A"),
            ToBytes("死\u00ADね")};
}

}  // namespace

const NgWordData& GameWordCheck() {
    static const NgWordData check = [] {
        NgWordData words;
        words.ReadResponce(MyJsonObject(Json{{"list", Words()}}.dump().c_str()));
        return words;
    }();
    return check;
}

std::vector<FuzzTarget> TextTargets() {
    return {{"banned-word", TakeDisguisedWord, DisguisedWordSeeds}};
}

}  // namespace luminar
