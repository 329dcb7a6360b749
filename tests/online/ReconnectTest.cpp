/*
 * Resumes a broken-off online game in the Reconnect scene while a second client plays the old
 * room's master. Resume stores the game and loads the scene, MasterIsAsked waits for the question
 * and Answer replies; AwaitMessage and NextScene then follow what the player is told and where he
 * goes. Mode, answer and the state of the old room decide between the old game, the computer and
 * the title.
 */
#include "base/Text.h"
#include "client/TransitionController.h"
#include "match/data/BreakPlayData.h"
#include "online/reconnect/ReconnectController.h"
#include "online/session/PhotonGameManager.h"
#include "online/session/Realtime.h"
#include "platform/scene/Scenes.h"
#include "tests/online/session/SessionTest.h"
#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {
namespace {

/// The scene by itself: where it would go next is read from the transition's route.
class ReconnectTest : public SessionTest {
protected:
    void Resume(GameMode mode, bool againstComputer = false) {
        // Stored before the scene is loaded, since the scene takes the game up from here.
        BreakPlayData::instanse().SetDataOnline({.gameMode = mode,
                                                 .board = Board(),
                                                 .onlineRoomName = "old room",
                                                 .onlineGameTransactionId = "game",
                                                 .onlineBreakPlayFlg = againstComputer});
        Scenes::Register("Reconnect", ReconnectController::BuildScene);
        // An empty scene stands in for the transition, so nothing moves on from there and the
        // route can be read.
        Scenes::Register("Transition", []() -> Component& { return Node::CreateRoot("Nothing").Add<Component>(); });
        Scenes::Load("Reconnect");
        StepFrames();
    }

    /// Opens the old room as its master, and waits for the player's question.
    RealtimePeer& MasterIsAsked(GameMode mode) {
        master.emplace(service->SettingsOf("2"), Constants::PHOTON_LOBBY_NAME(mode));
        // The master's room has to stand before the player looks for it.
        master->Create("old room");
        Resume(mode);
        StepUntilReally([&] { return pcm().state() == State::IN_ROOM; });
        StepFrames();
        return master->Await([&] { return !master->calls.empty(); });
    }

    void Answer(bool accepted) {
        // The verdict travels as the int 1 or 0, not as a bool.
        master->client.Call(CallTarget::OTHERS, "OnReceiveRPCSendCanGameBack", {std::string("1"), accepted ? 1 : 0});
        master->Settle();
        CatchUp();
    }

    void AwaitMessage(std::string_view part) {
        const CommonNGUIDialog& dialog = *Scenes::FindNode("PanelDialog")->GetBelow<CommonNGUIDialog>();
        ASSERT_TRUE(StepUntil([&] { return Contains(dialog.GetMessage(), part); })) << dialog.GetMessage();
        // A tap often follows, and the pause gives the dialog time to take it.
        StepSeconds(0.5);
    }

    std::string NextScene() {
        // EXPECT, because gtest's fatal assertions need a function returning void. After a failed
        // wait the route is returned all the same.
        EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Transition"; }, 5));
        return TransitionController::route().nextScene;
    }

    /// Steps until the game is in the computer's room. True when the wait for the old room, or its ring, was still to
    /// be seen in the frame before, while that room was being made.
    bool WaitShownWhileTheComputersRoomIsMade() {
        const CommonNGUIDialog& dialog = *Scenes::FindNode("PanelDialog")->GetBelow<CommonNGUIDialog>();
        const LoadAnimeObject& ring = *Scenes::FindNode("PanelCenter")->GetBelow<LoadAnimeObject>();
        bool shown = false;
        StepUntilReally([&] {
            // A refused player is already IN_ROOM, in the old room, so the name has to differ too.
            // Returning before shown is set again keeps the value of the frame before.
            if (pcm().state() == State::IN_ROOM && Realtime().roomName() != "old room") return true;
            shown = dialog.showFlg() || ring.IsLive();
            return false;
        });
        return shown;
    }

    std::optional<RealtimePeer> master;
};

TEST_F(ReconnectTest, AnAcceptedPlayerGoesBackToHisGameWithoutATap) {
    MasterIsAsked(GameMode::ONLINE_FREE);
    Answer(true);
    AwaitMessage("再接続に成功しました");
    EXPECT_EQ(NextScene(), "Game");
    EXPECT_TRUE(ReconnectController::flgCanGameBack());
    EXPECT_EQ(Realtime().roomName(), "old room");
}

TEST_F(ReconnectTest, ARankedGameWhoseMasterKeepsSilentGoesOnAgainstTheComputer) {
    MasterIsAsked(GameMode::ONLINE_RANKING);
    // No Answer is sent, so the wait has to run out by itself. The computer's room then takes a
    // single player.
    AwaitMessage("代わりにコンピュータが対戦します");
    Tap({0, 0});
    EXPECT_EQ(NextScene(), "Game");
    EXPECT_FALSE(ReconnectController::flgCanGameBack());
    EXPECT_EQ(Realtime().roomOptions().maxPlayers, 1);
}

TEST_F(ReconnectTest, ARefusedFriendGivesUpHisGameAndLeavesTheRoom) {
    MasterIsAsked(GameMode::ONLINE_FRIEND);
    Answer(false);
    AwaitMessage("タイトルに戻ります");
    Tap({0, 0});
    EXPECT_EQ(NextScene(), "Title");
    // A cleared breakFlg means the game is given up. After a dropped connection, in the next test,
    // it stays set so that the player can try again.
    EXPECT_FALSE(BreakPlayData::instanse().breakFlg);
    EXPECT_EQ(pcm().state(), State::DISCONNECT);
}

TEST_F(ReconnectTest, ADropWhileTheMasterIsAskedOffersAnotherTry) {
    MasterIsAsked(GameMode::ONLINE_FREE);
    StartService();
    StepUntilReally([] { return pcm().state() == State::DISCONNECT; });
    AwaitMessage("通信でエラーが発生したため");
    EXPECT_TRUE(BreakPlayData::instanse().breakFlg);

    Tap({-130, -100});
    AwaitMessage("代わりにコンピュータが対戦します");  // the room went with the service
}

TEST_F(ReconnectTest, AGameAlreadyAgainstTheComputerAsksNobody) {
    master.emplace(service->SettingsOf("2"), Constants::PHOTON_LOBBY_NAME(GameMode::ONLINE_FREE));
    master->Create("old room");
    // Discards what the master heard while making the room, so anything heard later would come
    // from the player. CatchUp precedes the last check so that a message under way would be seen.
    master->TakeHeard();
    Resume(GameMode::ONLINE_FREE, true);
    AwaitMessage("コンピュータ戦を再開します");

    master->CatchUp();
    EXPECT_THAT(master->TakeHeard(), testing::IsEmpty());
    EXPECT_NE(Realtime().roomName(), "old room");
}

TEST_F(ReconnectTest, TheWaitIsPutAwayBeforeTheComputersRoomIsMade) {
    Resume(GameMode::ONLINE_FREE);  // the old room is gone
    EXPECT_FALSE(WaitShownWhileTheComputersRoomIsMade());
    AwaitMessage("代わりにコンピュータが対戦します");
}

TEST_F(ReconnectTest, TheWaitIsPutAwayBeforeTheComputersRoomIsMadeForARefusedPlayer) {
    MasterIsAsked(GameMode::ONLINE_FREE);
    Answer(false);
    EXPECT_FALSE(WaitShownWhileTheComputersRoomIsMade());
    AwaitMessage("代わりにコンピュータが対戦します");
}

}  // namespace
}  // namespace luminar
