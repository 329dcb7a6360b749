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
        {Repeated("shita", 1'600), true},
    };
    for (const auto& [line, refused] : cases) EXPECT_EQ(IsRefusedChatLine(line, words), refused) << line.size();
}

}  // namespace
}  // namespace luminar::server
