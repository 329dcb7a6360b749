/*
 * Runs the connection manager's requests against a local realtime service, with RealtimePeer
 * objects playing the other users. Await steps a request to its end, Note() records its result,
 * and the tests compare both the result and the state the manager rests in. Most of what is
 * checked concerns failure: refused joins, lost connections and requests abandoned halfway.
 * Restarting or resetting the service is how a loss is produced.
 */
#include "tests/online/session/SessionTest.h"

#include "platform/scene/Scheduler.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ConnectManager = SessionTest;

// Makes a room for two that carries the given rule. The same options serve to create a room and to
// describe the one wanted in a random join.
RoomOptions WaitingRoom(std::string rule) {
    PropertyTable properties;
    PhotonConnectManager::SetRule(properties, rule);
    return PhotonConnectManager::CreateRoomOption(properties, 2);
}

TEST_F(ConnectManager, EveryRequestReportsOnceAndComesToRest) {
    RealtimePeer host(service->SettingsOf("2"));
    RealtimePeer loner(service->SettingsOf("3"));
    host.Create("waiting", WaitingRoom("0:2"));
    loner.Create("full", {.maxPlayers = 1});
    // std::exchange empties the results after each request, so a second report or a missing one
    // fails the comparison at once.
    const auto expect = [&](Routine request, Result result, State state) {
        Await(std::move(request));
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(result));
        EXPECT_EQ(pcm().state(), state);
    };

    expect(pcm().ConnectLobby("lobby", Note()), Result::SUCCESS, State::IN_LOBBY);
    expect(pcm().JoinRoom("gone", Note()), Result::ERROR_DOES_NOT_EXIST, State::IN_LOBBY);
    // The loner fills the only place of this room, and the next line shows that its name cannot be
    // used for a new room either.
    expect(pcm().JoinRoom("full", Note()), Result::ERROR_COMMON, State::IN_LOBBY);
    expect(pcm().CreateRoom("full", WaitingRoom("0:2"), Note()), Result::ERROR_COMMON, State::IN_LOBBY);
    // The waiting room has rule "0:2", so a search for "0:1" finds nothing, while the same search
    // with "0:2" gets in.
    expect(pcm().JoinRandomRoom(WaitingRoom("0:1"), Note()), Result::RANDOM_JOIN_FAILED, State::IN_LOBBY);
    expect(pcm().JoinRandomRoom(WaitingRoom("0:2"), Note()), Result::SUCCESS, State::IN_ROOM);
    expect(pcm().LeaveRoom(Note()), Result::SUCCESS, State::IN_LOBBY);
    expect(pcm().CreateRoom("", WaitingRoom("0:2"), Note()), Result::SUCCESS, State::IN_ROOM);
    expect(pcm().DisconnectCoroutine(Note()), Result::SUCCESS, State::DISCONNECT);
    // Disconnecting again while already disconnected still reports success, so callers need not
    // check the state first.
    expect(pcm().DisconnectCoroutine(Note()), Result::SUCCESS, State::DISCONNECT);
    EXPECT_FALSE(pcm().errorDisconnectFlg());

    // Outside the lobby a join is refused with a logged error and no callback. It therefore cannot
    // go through expect, which demands one result.
    Await(pcm().JoinRoom("waiting", Note()));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("state=DISCONNECT")));
    EXPECT_THAT(results, IsEmpty());

    // A service with no places refuses the player for being full, whereas no service at all gives
    // the common error.
    StartService({.maxPlayers = 0});
    expect(pcm().ConnectLobby("lobby", Note()), Result::ERROR_MAX_CCU_REACHED, State::DISCONNECT);
    service.reset();
    expect(pcm().ConnectLobby("lobby", Note()), Result::ERROR_COMMON, State::DISCONNECT);
}

TEST_F(ConnectManager, TheRoomListFollowsTheLobbyAndSurvivesWrongTypes) {
    RealtimePeer first(service->SettingsOf("2"));
    RealtimePeer second(service->SettingsOf("3"));
    // Both properties have the wrong type: a number as owner id and text as name state. The
    // getters answer with "" and 1 instead of failing.
    first.Create("odd", PhotonConnectManager::CreateRoomOption({{"0", 7}, {"2", "ten"}}, 2));
    Await(pcm().ConnectLobby("lobby", {}));
    second.Create("brief");
    StepUntilReally([] { return pcm().roomList.size() == 2; });

    // The lobby's news may first bring other things, such as the count, that also raise the flag.
    pcm().roomListUpdateFlg = false;
    // Its last member leaving ends the room "brief", and the list must drop it without a new
    // request.
    second.client.LeaveRoom();
    StepUntilReally([] { return pcm().roomList.size() == 1; });
    EXPECT_TRUE(pcm().roomListUpdateFlg);
    const RoomInfo& odd = pcm().roomList.At("odd");
    EXPECT_EQ(PhotonConnectManager::GetUserIdPropertie(odd), "");
    EXPECT_EQ(PhotonConnectManager::GetUserNameStatePropertie(odd), 1);
}

TEST_F(ConnectManager, ASearchLeavesJustWhatItFoundInTheRoomList) {
    PropertyTable secret;
    PhotonConnectManager::SetPasswordPropertie(secret, "Moon");
    RealtimePeer host(service->SettingsOf("2"));
    RealtimePeer other(service->SettingsOf("3"));
    host.Create("Moon", PhotonConnectManager::CreateRoomOption(secret, 7));
    other.Create("open", WaitingRoom("0:2"));
    Await(pcm().ConnectLobby("lobby", {}));
    StepUntilReally([] { return pcm().roomList.Contains("open"); });
    // The room with a password is in the same lobby but is not listed. Only the search below
    // brings it up, and its result replaces "open".
    EXPECT_EQ(pcm().roomList.size(), 1u);

    Await(pcm().FindRooms(secret, Note()));
    EXPECT_THAT(results, ElementsAre(Result::SUCCESS));
    EXPECT_EQ(pcm().state(), State::IN_LOBBY);
    ASSERT_EQ(pcm().roomList.size(), 1u);
    EXPECT_EQ(PhotonConnectManager::GetPasswordPropertie(pcm().roomList.At("Moon")), "Moon");
}

TEST_F(ConnectManager, ALossRaisesTheFlagInALobbyAsInARoom) {
    for (const bool inRoom : {false, true}) {
        Await(pcm().ConnectLobby("lobby", {}));
        // On the second pass the flag is still set from the first loss, so this also checks that
        // connecting clears it.
        EXPECT_FALSE(pcm().errorDisconnectFlg());
        if (inRoom) Await(pcm().CreateRoom("", WaitingRoom(""), {}));
        StartService();
        StepUntilReally([] { return pcm().state() == State::DISCONNECT; });
        EXPECT_TRUE(pcm().errorDisconnectFlg()) << inRoom;
    }
}

TEST_F(ConnectManager, DisconnectingEndsEvenWhenTheConnectionDropsMeanwhile) {
    Await(pcm().ConnectLobby("lobby", {}));
    Await(pcm().CreateRoom("", WaitingRoom(""), {}));
    // The service vanishes before the player has left the room, so the routine must finish without
    // the answers it would otherwise wait for.
    service.reset();
    Await(pcm().DisconnectCoroutine(Note()));
    EXPECT_THAT(results, ElementsAre(Result::SUCCESS));
    EXPECT_EQ(pcm().state(), State::DISCONNECT);
}

TEST_F(ConnectManager, AGameLeftInTheBackgroundWhileOnlineEndsAfterTenSeconds) {
    // Steps the clock while paused, and resumes only if the pause has not already ended the game.
    const auto away = [&](double seconds) {
        runtime->SetPaused(true);
        runtime->Step(seconds);
        if (!runtime->quitRequested()) runtime->SetPaused(false);
    };
    // The manager must exist before the first pause.
    RPCManager::instance();
    away(11);
    EXPECT_FALSE(runtime->quitRequested()) << "nobody waits for a player who is not online";

    Await(pcm().ConnectLobby("lobby", {}));
    away(9);
    // Nine seconds away and two more after the return add up to eleven, which would end the game
    // if the count went on.
    runtime->Step(2);
    EXPECT_FALSE(runtime->quitRequested()) << "coming back in time keeps the game";
    away(11);
    EXPECT_TRUE(runtime->quitRequested());
}

TEST_F(ConnectManager, AnAbandonedRequestNeverCallsBack) {
    // Here the disconnection stops the running request, while below it is stopped by the
    // destruction of the component that runs it. In the second case the connection itself still
    // goes through to the lobby.
    const RoutineHandle interrupted = pcm().Run(pcm().ConnectLobby("lobby", Note()));
    Await(pcm().DisconnectCoroutine());
    EXPECT_FALSE(interrupted.IsRunning());

    auto& screen = Node::CreateRoot("Screen").Add<Component>();
    screen.Run(pcm().ConnectLobby("lobby", Note()));
    screen.node().Destroy();
    // As at the end of the frame, before the answer can come: on a busy machine it may otherwise come first.
    screen.node().SetActive(false);
    Scheduler::instance().Sweep();
    StepUntilReally([] { return pcm().state() == State::IN_LOBBY; });
    EXPECT_THAT(results, IsEmpty());
}

}  // namespace
}  // namespace luminar
