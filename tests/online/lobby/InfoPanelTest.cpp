/*
 * Creates lobby info panels one at a time and checks their wording, which depends on the number of
 * connected players and on the chat switch held by the ServerSwitchData singleton.
 */
#include "core/MyJsonObject.h"
#include "core/remote/ServerSwitchData.h"
#include "online/lobby/info/LobbyBaseInfoViewer.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using testing::HasSubstr;
using testing::Not;

class InfoPanelTest : public KitTest {
protected:
    // Destroys the panel and steps frames before returning, so that its text cannot appear in the
    // next call's Texts(). Gives an empty string unless exactly one text was visible.
    template <class Panel>
    std::string Shown(int connected) {
        Panel& panel = Panel::Create(this->panel);
        panel.SetConnectPlayerNum(connected);
        const std::vector<std::string> texts = Texts();
        panel.node().Destroy();
        StepFrames();
        return texts.size() == 1 ? texts.front() : "";
    }

    static void SwitchChat(const char* value) {
        // The doubled braces are fmt escapes: for "1" the parsed text is {"CHAT":"1"}.
        ServerSwitchData::instance().ReadResponce(MyJsonObject(fmt::format(R"({{"CHAT":"{}"}})", value)));
    }
};

TEST_F(InfoPanelTest, OnlyTheRankedAndFriendLobbiesCountThePlayers) {
    EXPECT_THAT(Shown<LobbyOnlineRankingInfoViewer>(0), HasSubstr("\n0人が接続中です"));
    EXPECT_THAT(Shown<LobbyOnlineRankingInfoViewer>(999), HasSubstr("\n999人が接続中です"));
    // The shown count stops at 999, so 1000 players read the same as 999.
    EXPECT_THAT(Shown<LobbyOnlineRankingInfoViewer>(1000), HasSubstr("\n999人が接続中です"));
    EXPECT_THAT(Shown<LobbyFriendInfoViewer>(12), HasSubstr("\n12人が接続中です"));
    EXPECT_THAT(Shown<LobbyOnlineFreeInfoViewer>(12), Not(HasSubstr("接続中")));
    EXPECT_THAT(Shown<LobbyPasswordInfoViewer>(12), Not(HasSubstr("接続中")));
}

TEST_F(InfoPanelTest, ThePasswordLobbySpeaksOfChatOnlyWhileItIsOn) {
    SwitchChat("1");
    EXPECT_THAT(Shown<LobbyPasswordInfoViewer>(0), HasSubstr("チャット"));
    SwitchChat("0");
    EXPECT_THAT(Shown<LobbyPasswordInfoViewer>(0), Not(HasSubstr("チャット")));
}

}  // namespace
}  // namespace luminar
