#include <gtest/gtest.h>

#include "base/BannedWords.h"
#include "server/Config.h"

namespace luminar::server {
namespace {

TEST(BannedWords, AreFoundWhereverTheGameFindsThemAndInTheirFoldedForms) {
    const std::vector<std::string> words = Config{}.bannedWords;
    const std::pair<const char*, bool> cases[] = {
        // As the game finds them: in either case and width, half-width katakana with their marks.
        {"お前は死ね", true},
        {"FuCk you", true},
        {"ｆｕｃｋ", true},
        {"ｓｈｉｔ", true},
        {"ｷﾁｶﾞｲ", true},
        {"ﾊﾞｶﾔﾛｳ", true},
        {"ばかやろう", true},
        {"fuck\u0301", true},  // which composition alone would make "fuḱ"
        // Compatibility forms, and what shows nothing inside a word.
        {"\U0001D41F\U0001D42E\U0001D41C\U0001D424", true},  // mathematical bold
        {"\u24D5\u24E4\u24D2\u24DA", true},                  // circled
        {"死\u00ADね", true},
        {"死\U000E0041ね", true},
        {"死\uFE0Fね", true},
        {"死\u3164ね", true},
        {"キチ\uFFA0ガイ", true},
        {"sh\u200Bit", true},
        {"ｷﾁ\u00ADｶﾞｲ", true},
        // Marks on letters that the word has without them, the spacing voiced marks, letters in parentheses or
        // reversed out of a circle.
        {"死\u0301ね", true},
        {"fu\u0301ck", true},
        {"s\u0323hit", true},
        {"S\u0336H\u0336I\u0336T\u0336", true},
        {"キチカ\u309Bイ", true},
        {"ｷﾁｶ\u309Bｲ", true},
        {"は\u309Bかやろう", true},
        {"\u24A1\u24B0\u249E\u24A6", true},
        {"\U0001F155\U0001F164\U0001F152\U0001F15A", true},
        // Near misses stay: the voiced marks still tell kana apart, and a chat line keeps the gaps between its words.
        {"キチカ\u309Cイ", false},
        {"ハ\u309Cカヤロウ", false},
        {"sushi tastes good", false},
        {"s h i t", false},
        {"キチカイ", false},
        {"ころも", false},
        {"ハカヤロウ", false},
        {"死んだね", false},
        {"", false},
        // Romanised Japanese whose syllables run across the word is not read as it; a word that its syllables spell
        // out, or a Latin word that no syllables make, is.
        {"Yamashita san", false},
        {"Shitashitashita", false},
        {"Yamashita shit", true},
        {"mata ashita", false},
        {"ＹＡＭＡＳＨＩＴＡ", false},
        {"O\u0304shita", false},
        {"Bitchu", false},
        {"Bitch\u016B Takahashi", false},
        {"Bitchu\u0304", false},
        {"Shit\u014D", false},
        {"shitsumon", false},
        {"shite", false},
        {"shitte", true},
        {"shit", true},
        {"Shitty", true},
        {"bullshit", true},
        {"shitᵃ", true},
        {"\U0001D42C\U0001D421\U0001D422\U0001D42D\u1D43", true},
        {"shit\u0363", true},
        {"Yama-shit-a", true},
        {"Yamashi\u0301t a", true},
        {"Bitchy", true},
        {"fuckyou", true},
    };
    for (const auto& [text, found] : cases) EXPECT_EQ(HasBannedWord(text, words), found) << text;
    for (const char* text : {"Kusoyarou", "ikuso", "kuso", "Yamashite"}) {
        EXPECT_TRUE(HasBannedWord(text, std::vector<std::string>{"kuso", "shite"})) << text;
    }
    EXPECT_FALSE(HasBannedWord("anything", std::vector<std::string>{"\u00AD"})) << "a word that folds to nothing";
}

}  // namespace
}  // namespace luminar::server
