/*
 * Exercises the bars above and below the board: the player's plate and cursor, the streak texts,
 * the spectators' seats, the stamp row and the chat field. The bars get their player icons through
 * a lookup function, which here reads a map that the tests fill, so a test decides when somebody
 * arrives. What the bars report back is collected in lists and compared with the taps made. Most
 * steps are followed by half a second or so, because the bars move and fade their parts.
 */
#include <algorithm>
#include <map>

#include "client/icons/GameUserIconObject.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"
#include "matchview/bars/GameBottomFriendObject.h"
#include "matchview/bars/GameTopObject.h"
#include "matchview/menu/GameMenuButton.h"
#include "platform/input/Input.h"
#include "tests/ui/KitTest.h"
#include "title/data/OptionData.h"

namespace luminar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class PlayerBarTest : public KitTest {
protected:
    // Makes "1" the user of this device, so the other ids are strangers to the bars.
    PlayerBarTest() { UserData::instance().userInfoData.userId = "1"; }

    // The user's data is stored before the icon is created. From then on findIcon gives the icon
    // for this id; before that the map has no icon for it, which is how a missing player looks to
    // a bar.
    GameUserIconObject& Arrive(const std::string& userId) {
        GlobalData::instance().SetUserInfo(UserInfoData(userId, UserIconState::NONE_CHECK, 0));
        return icons[userId] = GameUserIconObject::Create(panel, userId, IconType::PLAYER);
    }

    // Waits for the bar to come in and settle, and hands back the same bar, so that it can be
    // wrapped around a Create call.
    template <class Bar>
    Bar& Shown(Bar& bar) {
        Await(bar.Show());
        StepSeconds(0.5);
        return bar;
    }
    GameTopObject& Top() {
        return Shown(GameTopObject::Create(panel, findIcon, onLeft, nullptr, GameTopObject::Type{}));
    }
    GameBottomObject& Bottom() {
        return Shown(GameBottomObject::Create(panel, findIcon, nullptr, onLeft, onStamp, nullptr));
    }

    // The cover is opened first and the stamps on top of it, and the short wait lets the last tile
    // settle before it is tapped.
    void OpenRow(GameBottomObject& bar) {
        Await(bar.OpenStampCover(0.1f));
        Await(bar.OpenStamp(0.1f, 0.02f));
        StepSeconds(0.2);
    }
    /// Taps every place of the row, and gives what was reported.
    std::vector<StampType> TapRow(int places = 7) {
        // The places are 69 apart from x = -148, so the seventh is at -148 + 69 * 6 = 266. The
        // list is emptied on return, so a call gives just the taps of its own round.
        for (int place = 0; place < places; ++place) Tap({-148 + 69 * place, 38});
        return std::exchange(stamps, {});
    }

    std::map<std::string, Ref<GameUserIconObject>> icons;
    std::vector<std::string> left;
    std::vector<StampType> stamps;
    PlayerBar::DelegateGetUserIcon findIcon = [this](const std::string& id) { return icons[id].get(); };
    PlayerBar::IconAction onLeft = [this](GameUserIconObject& icon) { left.push_back(icon.userId()); };
    GameBottomObject::StampAction onStamp = [this](StampType type) { stamps.push_back(type); };
};

TEST_F(PlayerBarTest, ThePlateWaitsForItsPlayerAndLeavesWithHim) {
    const auto platesShownSoon = [this] {
        StepSeconds(0.6);
        return CountVisible("plate_red");
    };
    GameTopObject& bar = Top();
    bar.SetUserId("2", GameMode::ONLINE_FREE);
    // The cursor is asked for before the player has an icon, and no plate may come up for it.
    bar.ShowPlayerCursor();
    EXPECT_EQ(platesShownSoon(), 0);

    Arrive("2");
    EXPECT_EQ(platesShownSoon(), 1);
    bar.ShowPlayerCursor();
    StepSeconds(0.5);
    EXPECT_EQ(CountVisible("text_thinking") + CountVisible("game_cursor"), 2);

    Await(bar.Hide());
    EXPECT_EQ(platesShownSoon(), 0);
    Await(bar.Show());
    EXPECT_EQ(platesShownSoon(), 1);
    // Hiding ends the thinking display for good: Show brings the plate back but not the cursor,
    // which has to be asked for again.
    EXPECT_EQ(CountVisible("text_thinking"), 0);
    bar.ClearInfo();
    EXPECT_EQ(platesShownSoon(), 0);
}

TEST_F(PlayerBarTest, ARankedStreakIsShownToItsOwnerAlone) {
    // Both users get the same two records, a free streak of 1500 and a tournament streak of 1, so
    // differences in the texts come from the mode and from who is looking.
    for (const char* userId : {"1", "2"}) {
        Arrive(userId);
        UserRecord::instanse().OnWriteServerData(userId, UserRecord::DATA_TYPE::ONLINE_FREE,
                                                 MyJsonObject(R"({"seq_now":1500})"));
        UserRecord::instanse().OnWriteServerData(userId, UserRecord::DATA_TYPE::ONLINE_TOURNAMENT,
                                                 MyJsonObject(R"({"seq_now":1})"));
    }
    GameBottomObject& bar = Bottom();
    const auto textsFor = [&](const char* userId, GameMode mode) {
        GlobalData::instance().gameMode = mode;
        bar.SetUserId(userId, mode);
        StepSeconds(0.5);
        return Texts();
    };
    // The streak of 1500 is shown as 999, the highest number the text goes to.
    EXPECT_THAT(textsFor("2", GameMode::ONLINE_FREE), IsSupersetOf({"999", "連勝"}));
    EXPECT_THAT(textsFor("1", GameMode::ONLINE_RANKING), IsSupersetOf({"1", "勝中"}));
    EXPECT_EQ(textsFor("2", GameMode::ONLINE_RANKING).size(), 1) << "only his name";
}

TEST_F(PlayerBarTest, SpectatorsTakeFiveSlotsAndCloseUp) {
    GameTopObject& bar = Top();
    bar.AddSpector(Arrive("9"));
    // Removed at once after being added, before the seat has been taken, and the count must still
    // return to zero.
    EXPECT_TRUE(bar.RemoveSpector(icons["9"]));
    StepSeconds(0.5);
    EXPECT_EQ(bar.GetSpectorNum(), 0);

    // Six arrive for five places. The last one gets none, which is why removing "7" is refused.
    for (const char* userId : {"2", "3", "4", "5", "6", "7"}) bar.AddSpector(Arrive(userId));
    StepSeconds(0.5);
    EXPECT_EQ(bar.GetSpectorNum(), 5);
    EXPECT_FALSE(bar.RemoveSpector(icons["7"]));

    const float firstSlot = icons["2"]->position().x;
    // Three ways of giving up a seat: leaving, becoming a player and the icon being destroyed.
    // Just the first is reported through onLeft. Two of the five remain, and "5" moves up to the
    // first slot.
    bar.RemoveSpector(icons["2"]);
    bar.Spector2Player(icons["3"]);
    icons["4"]->node().Destroy();
    StepSeconds(0.5);
    EXPECT_THAT(left, ElementsAre("2"));
    EXPECT_EQ(bar.GetSpectorNum(), 2);
    EXPECT_NEAR(icons["5"]->position().x, firstSlot, 2);
}

TEST_F(PlayerBarTest, SpectatorsStandOnTheirBoardWheneverTheyShow) {
    // Compares places on the panel, not parent nodes: the icon's position must lie inside the
    // rectangle of a visible board picture.
    const auto onTheirBoard = [this](const char* userId) {
        StepSeconds(0.5);
        const Vec3 icon = icons[userId]->node().WorldPosition();
        return std::ranges::any_of(Visible<Sprite>(*panel), [&](Sprite* sp) {
            return sp->pictureName() == "cahllenger_board" && sp->VisibleRect().Contains(Vec2(icon));
        });
    };
    GameBottomObject& bottom = Bottom();
    bottom.AddSpector(Arrive("9"));
    EXPECT_TRUE(onTheirBoard("9"));
    Await(bottom.Hide());
    Await(bottom.Show());
    EXPECT_TRUE(onTheirBoard("9")) << "back from hiding";

    GameTopObject& top = Top();
    top.SetUserId("2", GameMode::ONLINE_FREE);
    top.AddSpector(Arrive("8"));
    // The spectator is already waiting when player "2" arrives and the plate appears. Two frames
    // are too short for a slide, so the icon must be put in its place directly.
    StepFrames(1);
    Arrive("2");
    StepFrames(2);
    EXPECT_NEAR(icons["8"]->position().x, -89, 1) << "seated at once as the plate comes in";
}

TEST_F(PlayerBarTest, TilesAnswerOnlyWhileOpenAndCool) {
    using enum StampType;
    GameBottomObject& bar = Bottom();
    EXPECT_THAT(TapRow(), IsEmpty());
    OpenRow(bar);
    EXPECT_THAT(TapRow(), ElementsAre(HI, GET, GOOD, SURPRISE, CHICKEN, STAMP_LIST, ON_OFF));

    // Afterwards CAT stands first and CHICKEN has dropped off the end, because five stamps fit in
    // front of STAMP_LIST and ON_OFF.
    UserData::instance().SetStampList(CAT, false);
    bar.RefreshStamopIcon();
    bar.SetStampCoolDown(true);
    // Enabling touches during the cool-down must not end it early. The tiles answer again after
    // the two seconds below.
    bar.SetHitEnableMenuUnder(true);
    EXPECT_THAT(TapRow(), IsEmpty());
    StepSeconds(2);
    EXPECT_THAT(TapRow(), ElementsAre(CAT, HI, GET, GOOD, SURPRISE, STAMP_LIST, ON_OFF));

    bar.SetStampCoolDown(true);
    // Closed with false as the last argument, the row keeps its ON_OFF tile. The cool-down runs
    // out while the row is closed and must not make the other tiles answer again.
    Await(bar.CloseStamp(0.3f, 0, false));
    StepSeconds(2);
    EXPECT_THAT(TapRow(), ElementsAre(ON_OFF));
}

TEST_F(PlayerBarTest, ClosingTheRowOvertakesItsOpening) {
    GameBottomObject& bar = Bottom();
    Await(bar.OpenStampCover(0.1f));
    // Started without waiting, and with a delay of 0.2 between tiles, so the opening is still
    // under way when the close begins. The two seconds afterwards would bring to light a tile that
    // opened late.
    bar.Run(bar.OpenStamp(0.3f, 0.2f));
    StepSeconds(0.3);
    // With true as the last argument the ON_OFF tile goes as well, so no place answers.
    Await(bar.CloseStamp(0.3f, 0, true));
    StepSeconds(2);
    EXPECT_THAT(TapRow(), IsEmpty());
}

TEST_F(PlayerBarTest, TheChatFieldWorksExactlyWhileStampsAreOn) {
    std::vector<std::string> lines;
    auto& bar = Shown(GameBottomFriendObject::Create(panel, findIcon, nullptr, onLeft, onStamp, nullptr,
                                                     [&](const std::string& line) { lines.push_back(line); }));
    // Takes up the field with a tap, then posts the text and Enter as input events and gives them
    // three frames to be handled.
    const auto say = [this](const char* text) {
        Tap({164, 36});
        Input::Post({.kind = InputEvent::Kind::TEXT, .text = text});
        Input::Post({.kind = InputEvent::Kind::KEY, .key = InputEvent::Key::ENTER});
        StepFrames(3);
    };
    OptionData::instance().SetOptionParam(OptionData::OptionType::USE_STAMP_FLG, false);
    OpenRow(bar);
    // Typed while stamps are off, this line must not be sent; the exact list of lines further down
    // would show it.
    say("off");
    EXPECT_THAT(Texts(), Contains("入力できません"));
    // Just three places are tapped, since the chat field takes up the right part of this bar and a
    // tap at 164 would land in it.
    EXPECT_THAT(TapRow(3), ElementsAre(StampType::ON_OFF));

    OptionData::instance().SetOptionParam(OptionData::OptionType::USE_STAMP_FLG, true);
    OpenRow(bar);
    // The text has twelve characters and is cut to ten, which drops the two exclamation marks.
    say("よろしくお願いします！！");
    say("gg");
    EXPECT_THAT(lines, ElementsAre("よろしくお願いします", "gg"));
    EXPECT_THAT(Texts(), Contains("gg")) << "the line sent stays in view";
    Tap({164, 36});
    StepFrames(1);
    EXPECT_THAT(Texts(), Not(Contains("gg"))) << "until the field is taken up again";
}

}  // namespace
}  // namespace luminar
