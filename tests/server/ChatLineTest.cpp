#include <gtest/gtest.h>

#include "server/Config.h"
#include "server/text/ChatLine.h"

namespace luminar::server {
namespace {

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

TEST(ChatLine, IsReadAsTheGamesShowItAndOneLongerThanAGameSendsIsRefusedUnread) {
    const std::vector<std::string> words = Config{}.bannedWords;
    const std::pair<std::string, bool> cases[] = {
        {"Yamashita", false},
        {"sushi tastes good", false},
        {"mata ashita", true},            // shown as "mata ashit"
        {"ありがとうございます", false},  // ten characters of three bytes each, as long as a line from a game can be
        {"ありがとうございます！", true},
        {"ありがとうございますa", true},  // 31 bytes: more than a game sends
        {"か\u3099か\u3099か\u3099か\u3099か\u3099", false},  // ten units of three bytes with their voiced marks
        {"\U0001F1EF\U0001F1F5\U0001F44D\U0001F3FDか\u3099", false},  // a flag, a toned thumb and a voiced kana
        {"e\u0301\u0302\u0303\u0304e\u0301\u0302\u0303\u0304", false},
        {"Yamashita desu", false},  // also as shown: "Yamashita "
        {"Matsushita", false},
        {"Bitchu da", false},
        {"shit", true},
        {Repeated("shita", 1'600), true},
    };
    for (const auto& [line, refused] : cases) EXPECT_EQ(IsRefusedChatLine(line, words), refused) << line.size();
}

}  // namespace
}  // namespace luminar::server
