/*
 * Opens the dialogs of a match, taps their sprites and checks the callbacks noted in calls, along
 * with the requests sent to the server. The first tests use the fixture for results; the board
 * picture tests start a real backend, because they need pictures that can be loaded. Most checks
 * are about time: what a dialog has done at a given moment, and what it ignores while it is busy.
 */
#include "collection/data/CollectionAssetBundleManager.h"
#include "collection/data/CollectionDataManager.h"
#include "matchview/dialogs/GameDailyRetireConfirmDialog.h"
#include "matchview/dialogs/GameDissconnectWaitDialog.h"
#include "matchview/dialogs/GameLeaveConfirmDialog.h"
#include "matchview/dialogs/GameRetryConfirmDialog.h"
#include "matchview/dialogs/GameSelectBoardDialog.h"
#include "server/Backend.h"
#include "tests/results/ResultTest.h"
#include "tests/support/ApiPlayer.h"

namespace luminar {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using MatchDialogTest = ResultTest;

TEST_F(MatchDialogTest, LeavingShowsTheLifeGoFirst) {
    auto& dialog = GameLeaveConfirmDialog::CreateHidden(panel, Noting("leave"), Noting("cancel"));
    dialog.SetViewLife(true, GameMode::ONLINE_RANKING);
    Await(dialog.Show());
    StepFrames(2);
    EXPECT_TRUE(Sees("ランキングポイント"));
    TapSprite("text_leave");
    // Cancel is tapped straight after leave and must have no effect, as the choice has already
    // been made.
    TapSprite("text_cancel");
    StepSeconds(0.9);
    // The choice is held back while the life is taken away: nothing is reported after 0.9 seconds,
    // and leave arrives within the following 1.5.
    EXPECT_THAT(calls, IsEmpty());
    StepSeconds(1.5);
    EXPECT_THAT(calls, ElementsAre("leave"));
    EXPECT_THAT(Shown("heart_on"), SizeIs(2));
}

TEST_F(MatchDialogTest, ARetryIsALossFromTheSecondMoveOnAndCannotBeTakenBack) {
    auto& dialog =
        GameRetryConfirmDialog::CreateHidden(panel, Noting("count"), Noting("retry"), Noting("cancel"), true);
    // Runs one retry with the given game on the same dialog. Cancel is tapped after retry each
    // time, so the exact list also proves that the second tap is ignored and that the count comes
    // before the retry.
    const auto retry = [&](RetriedGame game) {
        calls.clear();
        dialog.game = game;
        Await(dialog.Show());
        StepFrames(2);
        TapSprite("text_retry");
        TapSprite("text_cancel");
        StepSeconds(1.5);
        EXPECT_THAT(calls, ElementsAre("count", "retry"));
    };
    // Neither a game on its first turn nor a friend game, however far it has gone, is sent as a
    // finished challenge.
    retry({.turn = 1});
    retry({.gameMode = GameMode::LOCAL_FRIEND, .turn = 9});
    EXPECT_THAT(Asked("challenge/finish"), IsEmpty());

    // The loss is sent as a full board for the other side: a white player gives bnum=64 and
    // wnum=0. The daily game below leaves the stone at its default and is counted the other way
    // round, 0 to 64.
    retry({.stone = GridState::WHITE, .turn = 2});
    EXPECT_EQ(Sent("challenge/finish", "level stone bnum wnum result life"),
              "level=1 stone=2 bnum=64 wnum=0 result=2 life=1");
    retry({.gameMode = GameMode::DAILY, .turn = 2, .dailyDate = DateTime::From(2026, 5, 31)});
    EXPECT_EQ(Sent("daily/finish", "did bnum wnum"), "did=20260531 bnum=0 wnum=64");
}

TEST_F(MatchDialogTest, TheDailyRetryNeedsASecondLife) {
    auto& dialog =
        GameDailyRetireConfirmDialog::CreateHidden(panel, nullptr, Noting("retry"), Noting("on"), Noting("off"));
    global.nowLife = 1;
    Await(dialog.Show());
    StepFrames(2);
    // With one life left the tap closes the dialog, but the retry callback is not called.
    TapSprite("text_retry");
    StepSeconds(1);
    EXPECT_FALSE(dialog.active());
    EXPECT_THAT(calls, IsEmpty());

    global.nowLife = 2;
    // The dialog itself is inactive by now, so this closes what came up in its place. After that
    // the retry can be tapped again, and with two lives it goes through.
    TapSprite("close");
    StepSeconds(1.5);
    TapSprite("text_retry");
    EXPECT_THAT(calls, ElementsAre("retry"));
}

TEST_F(MatchDialogTest, TheMeterReportsOnlyWhenItHasRunOutForSomebody) {
    using Mode = GameDissconnectWaitDialog::Mode;
    const auto noteId = [this](std::string userId) { calls.push_back(userId); };
    auto& dialog = GameDissconnectWaitDialog::CreateHidden(panel, noteId, nullptr, nullptr, nullptr);
    dialog.SetMode(Mode::BAR);
    dialog.Run(dialog.Show(true));
    dialog.SetTargetUserId("early");
    // The meter runs out between 19 and 21 seconds, so it is still running here. The dialog is
    // then hidden and given a new id, and the three seconds that follow pass the end without a
    // report.
    StepSeconds(19);
    dialog.Run(dialog.Hide());
    dialog.SetTargetUserId("hiding");
    StepSeconds(3);

    // The id "-1" stands for nobody, so the meter runs out without a report. Naming a player
    // afterwards reports him at once, with no second wait.
    dialog.SetTargetUserId("-1");
    Await(dialog.Show(true));
    StepSeconds(21);
    EXPECT_THAT(calls, IsEmpty());
    dialog.SetTargetUserId("late");
    EXPECT_THAT(calls, ElementsAre("late"));

    Await(dialog.Hide());
    // The same 21 seconds in CONFIRM mode must not lead to a report, since that mode waits for an
    // answer and not for the meter.
    dialog.SetMode(Mode::CONFIRM);
    Await(dialog.Show(true));
    StepSeconds(21);
    dialog.SetTargetUserId("asking");
    EXPECT_THAT(calls, ElementsAre("late"));
}

TEST_F(MatchDialogTest, APictureThatCannotBeLoadedIsNeitherChosenNorATrap) {
    auto& dialog =
        GameSelectBoardDialog::CreateHidden(panel, 2, [this](int) { calls.push_back("decide"); }, Noting("cancel"));
    dialog.Show();
    StepSeconds(0.5);
    EXPECT_TRUE(Sees("Loading"));
    // Tapped now and again three seconds later, with the picture still loading both times. Neither
    // tap may reach the decide callback.
    TapSprite("text_change");
    StepSeconds(3);
    EXPECT_TRUE(Sees("Loading")) << "it is still being asked for";
    TapSprite("text_change");
    // Paging and then cancelling shows that the dialog can still be used and left without a
    // picture.
    TapSprite("common_arrow");
    StepSeconds(0.5);
    TapSprite("text_cancel");
    EXPECT_THAT(calls, ElementsAre("cancel"));
}

/// The real backend's first boot, with the built-in pictures on the device but none of them opened yet.
class BoardPictureTest : public KitTest {
protected:
    // The player is created before the boot data is asked for. The host in the reply is replaced
    // by the address of the local backend, so that the downloads go there, and the constants and
    // master data are read in before the download starts.
    BoardPictureTest() {
        server::ApiPlayer player{server::PortOf(backend.baseUrl()), "0123456789abcdef0123456789abcdef"};
        player.Post("create/top", {{"name", "Ken"}});
        const MyJsonObject boot(ReplaceAll(player.PostRaw("boot/top"), "http://lounge.test/", backend.baseUrl()));
        GlobalData::instance().serverConstantsData.ReadResponce(*boot["define"]);
        CollectionDataMaster::OnWriteMasterData(*boot["mst_data"]->GetField("collection_data"));
        Await(CollectionAssetBundleManager::instance().CollectionDownload(CollectionType::PRE_IN));
    }

    // Must be declared before the backend, which takes its path. Members are destroyed in reverse
    // order, so the folder also outlives the backend.
    TemporaryFolder serverFolder;
    server::Backend backend{{.dataFolder = serverFolder.path()}};
};

TEST_F(BoardPictureTest, ThePictureItOpensOnComesAtOnceAndAPagedOneAfterItsRest) {
    auto& dialog =
        GameSelectBoardDialog::CreateHidden(panel, CollectionDataManager::instanse().boardBgId, [](int) {}, [] {});
    dialog.Show();
    StepSeconds(0.5);
    EXPECT_EQ(CountVisible("collection_board_frame"), 4);
    EXPECT_THAT(Texts(), Not(Contains("Loading")));

    TapPicture("common_arrow");
    StepSeconds(0.5);
    // Half a second after the tap the new page is still waiting, and a second later its picture is
    // there. The picture the dialog opened on needed no such wait.
    EXPECT_THAT(Texts(), Contains("Loading"));
    StepSeconds(1);
    EXPECT_THAT(Texts(), Not(Contains("Loading")));
}

TEST_F(BoardPictureTest, AHideKeepsThePageThePictureInTheFrameAndTheRestAfterPaging) {
    auto& dialog =
        GameSelectBoardDialog::CreateHidden(panel, CollectionDataManager::instanse().boardBgId, [](int) {}, [] {});
    // Gives the opacity of the first visible loading ring, or 0 when there is none, so the fade of
    // the window can be measured on it.
    const auto ring = [this] {
        const std::vector<Sprite*> rings = Visible<Sprite>(panel);
        const auto found = std::ranges::find(rings, "loading", &Sprite::pictureName);
        return found == rings.end() ? 0.f : (*found)->FinalAlpha();
    };
    dialog.Show();
    StepSeconds(0.5);
    TapPicture("common_arrow");
    StepSeconds(0.3);
    // The texts serve as a mark of the page, to be compared after the dialog has been hidden and
    // shown again.
    const std::vector<std::string> paged = Texts();
    ASSERT_THAT(paged, Contains("Loading"));

    dialog.Hide();
    // The hide is not awaited, so this falls in the middle of the fade, where the ring must be
    // neither gone nor at full strength.
    StepSeconds(0.15);
    EXPECT_GT(ring(), 0.2f) << "the ring fades with the window";
    EXPECT_LT(ring(), 0.8f);
    StepSeconds(0.2);
    dialog.Show();
    StepSeconds(0.2);
    EXPECT_EQ(Texts(), paged) << "the same page, still at rest, over the picture it left";
    EXPECT_EQ(CountVisible("collection_board_frame"), 4);
    EXPECT_GT(ring(), 0.5f);
    // Since the paging 0.3 + 0.15 + 0.2 + 0.2 = 0.85 seconds have passed, and this step makes it
    // 1.15. The waiting time runs on through the hide; if Show started it anew, just half a second
    // would have gone by and the text would still be there.
    StepSeconds(0.3);
    EXPECT_THAT(Texts(), Not(Contains("Loading"))) << "a second after the paging";
}

}  // namespace

}  // namespace luminar
