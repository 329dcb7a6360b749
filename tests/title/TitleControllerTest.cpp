/*
 * Drives the title scene from its arrival to the scene behind each tile, with taps at fixed
 * positions and stepped time. Arrive stores the board index and the logo flag, loads the scene and
 * keeps a reference to its controller; AwaitInput steps until that controller reaches WAIT;
 * SceneBehind uses both and reads the route once the reference has gone empty. The user data,
 * mission, gift and news managers are singletons that outlast a scene, so what one arrival leaves
 * in them meets the next one in the same test.
 */
#include "title/TitleController.h"

#include "client/TransitionController.h"
#include "collection/data/CollectionRequest.h"
#include "collection/data/MissionDataManager.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/remote/NewsManager.h"
#include "core/save/MasterSource.h"
#include "core/user/UserData.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "platform/window/Display.h"
#include "platform/window/Screenshot.h"
#include "records/data/RecordsRequest.h"
#include "tests/support/RuntimeTest.h"
#include "title/data/GiftManager.h"
#include "title/data/TitleRequest.h"
#include "title/menu/TitleSelectBoardProfileObject.h"
#include "title/menu/TitleSelectObject.h"
#include "title/notices/NewsDialog.h"
#include "title/stage/TitleCamera.h"
#include "ui/widgets/InputObject.h"

namespace luminar {
namespace {

using SaveType = UserData::SaveType;

// Tap positions shared by the boards. What lies under one of them depends on the board in front:
// UPPER_RIGHT is DAILY on GAME_1P but ONLINE_FREE on GAME_VS.
constexpr Vec2 UPPER_LEFT{-130, -20}, UPPER_RIGHT{130, -20};
constexpr Vec2 LOWER_LEFT{-185, -200}, LOWER_MIDDLE{0, -200}, LOWER_RIGHT{185, -200};

/// The title alone, without a server, for a player who has seen its introductions.
class TitleControllerTest : public RuntimeTest {
protected:
    TitleControllerTest() {
        Scenes::Register(Constants::SCENE_NAME_TITLE, TitleController::BuildScene);
        // A bare node takes the place of the transition, so the title is unloaded after a tap and
        // the chosen route can be read without starting the next scene.
        Scenes::Register(Constants::SCENE_NAME_TRANSITION,
                         []() -> Component& { return Node::CreateRoot("End").Add<Component>(); });
        // With FIRST_VIEW_MODE_1P unset the title would go through a chain of dialogs before it
        // waits, and the tile tests would tap on those instead.
        for (const auto flag :
             {SaveType::CUSTOMER_CODE_FLG, SaveType::FIRST_VIEW_MODE_1P, SaveType::FIRST_VIEW_MODE_VS}) {
            UserData::instance().SetParam(flag, true);
        }
    }

    void Arrive(int rotIndex, bool atLogo = false) {
        // Both values go in before the load, because the title takes its board and its starting
        // view from them.
        UserData::instance().SetParam(SaveType::MODE_SELECT_INDEX, rotIndex);
        TitleRequest::instance().viewTitleFlg = atLogo;
        Scenes::Load(Constants::SCENE_NAME_TITLE);
        StepFrames(2);
        // The node is used without a null check, so the frames above must have brought the scene
        // up.
        title = Scenes::FindNode("TitleController")->Get<TitleController>();
    }

    void AwaitInput() {
        // ASSERT_TRUE returns from this helper alone: a timeout is recorded as a failure, but the
        // calling test runs on.
        ASSERT_TRUE(StepUntil([&] { return title->state() == TitleState::WAIT; }));
    }

    void OpenBoard(BoardType board) {
        // The ring index counts against the board number. Board 1 gives BOARD_MAX - 1, and the
        // modulo brings board 0 back from BOARD_MAX to index 0.
        Arrive((TitleSelectObject::BOARD_MAX - static_cast<int>(board)) % TitleSelectObject::BOARD_MAX);
        AwaitInput();
    }

    std::string SceneBehind(BoardType board, Vec2 tile) {
        OpenBoard(board);
        Tap(tile);
        // The reference empties when the title is unloaded, which is the sign that the tap led
        // away. An empty string means the title was still there when the time ran out.
        return StepUntil([&] { return !title; }, 2) ? TransitionController::route().nextScene : "";
    }

    Ref<TitleController> title;
};

TEST_F(TitleControllerTest, EachGameTileStartsItsMode) {
    const std::tuple<BoardType, Vec2, const char*, GameMode> tiles[]{
        {BoardType::GAME_1P, UPPER_RIGHT, "Game", GameMode::DAILY},
        {BoardType::GAME_1P, UPPER_LEFT, "Game", GameMode::ARCADE},
        {BoardType::GAME_VS, UPPER_LEFT, "Lobby", GameMode::ONLINE_RANKING},
        {BoardType::GAME_VS, UPPER_RIGHT, "Lobby", GameMode::ONLINE_FREE},
        {BoardType::GAME_VS, LOWER_LEFT, "Lobby", GameMode::ONLINE_PASSWORD},
        {BoardType::GAME_VS, LOWER_MIDDLE, "Game", GameMode::LOCAL_FRIEND},
    };
    for (const auto& [board, tile, scene, mode] : tiles) {
        // Two tiles may lead to the same scene, so the mode left in GlobalData is what tells them
        // apart.
        EXPECT_EQ(SceneBehind(board, tile), scene);
        EXPECT_EQ(GlobalData::instance().gameMode, mode);
    }
}

TEST_F(TitleControllerTest, TheOtherTilesOpenTheirScreensOnTheRightPage) {
    EXPECT_EQ(SceneBehind(BoardType::OPTION, UPPER_LEFT), "Option");
    EXPECT_EQ(SceneBehind(BoardType::PROFILE, LOWER_LEFT), "Friend");
    EXPECT_EQ(SceneBehind(BoardType::PROFILE, LOWER_RIGHT), "History");

    RecordsRequest& records = RecordsRequest::instance();
    // A foreign id is planted first, so the check below passes only if the tile replaces it with
    // the player's own.
    records.targetUserId = "77";
    EXPECT_EQ(SceneBehind(BoardType::PROFILE, LOWER_MIDDLE), "UserRecord");
    EXPECT_EQ(records.targetUserId, UserData::OwnId());
    EXPECT_EQ(SceneBehind(BoardType::RANKING, UPPER_RIGHT), "Ranking");
    // Both ranking tiles open the same scene and differ only in the page. EVENT comes first, so
    // the NORMAL check cannot pass on a value left from before.
    EXPECT_EQ(records.g_pageType, RecordsRequest::PageType::EVENT);
    EXPECT_EQ(SceneBehind(BoardType::RANKING, UPPER_LEFT), "Ranking");
    EXPECT_EQ(records.g_pageType, RecordsRequest::PageType::NORMAL);

    UserData::instance().SetParam(SaveType::OPEN_COLLECTION_FLG, true);
    // The mission tile has its own lock: with only the collection open the tap leads nowhere, and
    // the same tap works once OPEN_MISSION_FLG is set.
    EXPECT_EQ(SceneBehind(BoardType::GAME_1P, LOWER_LEFT), "");
    EXPECT_EQ(SceneBehind(BoardType::GAME_1P, LOWER_MIDDLE), "Collection");
    EXPECT_EQ(CollectionRequest::instance().g_pageType, CollectionRequest::PageType::DAILY);
    EXPECT_TRUE(UserData::instance().GetParam(SaveType::IN_COLLECTION_FLG));
    UserData::instance().SetParam(SaveType::OPEN_MISSION_FLG, true);
    EXPECT_EQ(SceneBehind(BoardType::GAME_1P, LOWER_LEFT), "Collection");
    EXPECT_EQ(CollectionRequest::instance().g_pageType, CollectionRequest::PageType::MISSION);
}

TEST_F(TitleControllerTest, TheIntroductionIsFollowedByTheNewsOfTheFirstMission) {
    UserData::instance().SetParam(SaveType::FIRST_VIEW_MODE_1P, false);
    // One row with mission_id 1 counts as a cleared mission, which is what brings up the second
    // dialog of the chain.
    MissionDataManager::instance().OnWriteServerData(MasterSource::ParseCsv("1\n", {"mission_id"}));
    Arrive(0);
    // One pass for each dialog, introduction first. Its flag must still be unset while the dialog
    // stands, and the tap at the end of the pass makes way for the next.
    for (const auto flag : {SaveType::FIRST_VIEW_MODE_1P, SaveType::OPEN_MISSION_FLG}) {
        StepSeconds(1.5);
        ASSERT_EQ(title->state(), TitleState::SHOW_MSG_DIALOG_CHAIN);
        EXPECT_FALSE(UserData::instance().GetParam(flag));
        Tap(TitleHost::DIALOG_POS);
    }
    AwaitInput();
    // The news was of the mission alone, so the collection stays closed although the mission tile
    // now works.
    EXPECT_FALSE(UserData::instance().GetParam(SaveType::OPEN_COLLECTION_FLG));
    EXPECT_EQ(SceneBehind(BoardType::GAME_1P, LOWER_LEFT), "Collection");
}

TEST_F(TitleControllerTest, OnlyATitleThatOpenedAtTheMenuLooksForNewsOfTheBoardWheneverItWaitsAgain) {
    for (const bool atLogo : {false, true}) {
        // The first pass leaves a mission and perhaps its flag behind, so both are put back before
        // the title is loaded again.
        UserData::instance().SetParam(SaveType::OPEN_MISSION_FLG, false);
        MissionDataManager::instance().OnWriteServerData(MasterSource::ParseCsv("", {"mission_id"}));
        Arrive(0, atLogo);
        AwaitInput();
        if (atLogo) {
            // The first wait was at the logo. The listener is called directly to go on to the
            // menu, and the camera gets three seconds before the second wait.
            Scenes::FindNode("GameStart")->Get<TitleCameraEventListner>()->onUp();
            StepSeconds(3);
            AwaitInput();
        }
        // A mission is cleared while the menu is open, and the player taps a tile that is still locked.
        MissionDataManager::instance().OnWriteServerData(MasterSource::ParseCsv("1\n", {"mission_id"}));
        Tap(LOWER_LEFT);
        ASSERT_TRUE(StepUntil([&] { return title->state() == TitleState::SHOW_MSG_DIALOG; }));
        StepSeconds(0.5);
        Tap(TitleHost::DIALOG_POS);
        StepSeconds(1.5);
        // Closing the dialog of the locked tile makes the title wait again. A title that opened at
        // the menu then finds the new mission and starts the chain; one that came by way of the
        // logo stays in WAIT.
        EXPECT_EQ(title->state(), atLogo ? TitleState::WAIT : TitleState::SHOW_MSG_DIALOG_CHAIN) << atLogo;
    }
}

TEST_F(TitleControllerTest, AGiftGoesBeforeTheNextOneComesAndNewsMakesWayAtOnce) {
    // A way to fill one of the managers before the title loads, and whether the first message
    // fades out before the second takes its place.
    struct Case {
        std::function<void()> arrive;
        bool firstFadesAway;
    };
    const Case cases[]{
        {[] {
             GiftManager::instance().OnWriteServerData(
                 MyJsonObject(R"([{"id":1,"body":"一つ目"},{"id":2,"body":"二つ目"}])"));
         },
         true},
        {[] {
             NewsManager::instance().ReadNews(
                 MyJsonObject(R"([{"id":1,"title":"A","body":"一つ目"},{"id":2,"title":"B","body":"二つ目"}])"),
                 NewsManager::NewsType::ALL);
         },
         false},
    };
    for (const auto& [arrive, firstFadesAway] : cases) {
        arrive();
        Arrive(0, true);
        Ref<NewsDialog> dialog;
        // The dialog may not exist in the first frames, so it is looked up at each step until it
        // shows the first text.
        ASSERT_TRUE(StepUntil([&] {
            const Node* node = Scenes::FindNode("NewsDialog");
            if (node) dialog = node->Get<NewsDialog>();
            return dialog && dialog->GetMessage() == "一つ目";
        }));
        StepSeconds(1);
        Tap({0, 0});
        // The lowest alpha seen while the first text still stands. A gift falls below 0.5 before
        // the text changes, news does not. Sampling stops at the change, so the fade-in of the
        // second text cannot lower it.
        float firstLowest = 1;
        ASSERT_TRUE(StepUntil([&] {
            if (dialog->GetMessage() != "一つ目") return true;
            firstLowest = std::min(firstLowest, dialog->messageLabel().GetAlpha());
            return false;
        }));
        EXPECT_EQ(firstLowest < 0.5f, firstFadesAway) << firstLowest;
        EXPECT_LT(dialog->messageLabel().GetAlpha(), 0.5f) << "the next one appears afresh";
        // Without this the gifts of the first case could come up again ahead of the news of the
        // second.
        GiftManager::instance().ClearGiftList();
        NewsManager::instance().ClearNewsList();
    }
}

TEST_F(TitleControllerTest, TheMenuTakesNoTapsWhileTheCoverLifts) {
    Arrive(0);
    // Comes while the title is still in INIT. That it waits two seconds later shows that the tap
    // was dropped and not kept for the menu.
    Tap(UPPER_LEFT);
    EXPECT_EQ(title->state(), TitleState::INIT);
    StepSeconds(2);
    EXPECT_EQ(title->state(), TitleState::WAIT);
}

TEST_F(TitleControllerTest, AStoredPositionOffTheRingShowsTheUsualBoard) {
    // One value below the ring, one just past it and one far out; each falls back to the GAME_VS
    // board.
    for (const int stored : {-1, 6, 1'000'000}) {
        Arrive(stored);
        EXPECT_TRUE(Scenes::FindNode("SpRoot_GAME_VS")) << stored;
    }
}

TEST_F(TitleControllerTest, AnEditedNameIsCutToSixteenColumns) {
    std::vector<int> reports;
    // The card is built on a canvas of its own, without the title scene, so its reports can be
    // collected here.
    auto& card = TitleSelectBoardProfileObject::Create(Canvas::CreatePanel(Canvas::CreateRoot(), "Panel", 0),
                                                       [&](BoardType, int entry) { reports.push_back(entry); });
    const std::string ownName = card.GetInputName();
    // A kana takes two columns and a Latin letter one. Seventeen letters are cut to sixteen; "a"
    // with eight kana makes 1 + 16 = 17, so the last kana goes and 15 columns stay. An empty entry
    // falls back to the player's own name.
    const std::pair<std::string, std::string> names[]{
        {"", ownName}, {"abcdefghijklmnopq", "abcdefghijklmnop"}, {"aあいうえおかきく", "aあいうえおかき"}};
    for (const auto& [typed, kept] : names) {
        // The tap gives the field the focus, which the Enter key below needs to reach it.
        Tap(Vec2(card.GetInputNameObject().position()));
        card.SetInputName(typed);
        Input::Post({.kind = InputEvent::Kind::KEY, .key = InputEvent::Key::ENTER});
        StepFrames(2);
        EXPECT_EQ(card.GetInputName(), kept);
    }
    // Three entries give two reports, as falling back to the own name changes nothing.
    EXPECT_EQ(reports, std::vector<int>(2, static_cast<int>(BoardProfileType::NAME_CHANGE)));
}

TEST_F(TitleControllerTest, TheLogoAndTheMenuAreDrawnInFewCalls) {
    for (const bool atLogo : {true, false}) {
        Arrive(1, atLogo);
        AwaitInput();
        StepSeconds(0.5);
        ASSERT_TRUE(TakeScreenshot());
        // The same limit holds for the logo and the menu, each measured after half a second of
        // rest.
        EXPECT_LT((*Display::Any())->renderer().drawCalls(), 80);
    }
}

}  // namespace
}  // namespace luminar
