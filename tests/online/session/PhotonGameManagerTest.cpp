/*
 * Plays whole rooms through the game manager: the game is user "1" and the rest are RealtimePeer
 * objects that join, leave, publish properties and send remote calls. Gather fills a room in a set
 * order, which decides the actor numbers and who is master, and the helpers then wait until the
 * game has seen what a peer did. The tests read the outcome from the seats, the player roles and
 * the queue of received data. The rules checked concern who may say what, and what happens to a
 * seat when its player goes.
 */
#include <map>

#include "base/Numbers.h"
#include "engine/Grid.h"
#include "platform/scene/Scenes.h"
#include "tests/online/session/SessionTest.h"
#include "title/data/OptionData.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Key = ReceiveDataKey;
using Role = GamePlayerData::State;

/// A room that users enter in the order given, so that actor numbers follow it. User "1" is the game.
class GameManager : public SessionTest {
protected:
    void Gather(std::vector<std::string> userIds) {
        Await(pcm().ConnectLobby("lobby", {}));
        // A room created by the game starts with two places, because its own manager is to widen
        // it. One created by a peer has no such manager behind it and starts with seven.
        const RoomOptions room = PhotonConnectManager::CreateRoomOption({{"7", "0:2"}}, userIds[0] == "1" ? 2 : 7);
        for (const std::string& id : userIds) {
            const bool first = id == userIds[0];
            if (id == "1") {
                Await(first ? pcm().CreateRoom("room", room, {}) : pcm().JoinRoom("room", {}));
            } else if (first) {
                Connect(id).Create("room", room);
            } else {
                Enter(id);
            }
        }
    }

    // Connecting an id again replaces its earlier peer, so references to the old one must not be
    // used afterwards.
    RealtimePeer& Connect(const std::string& id) {
        return *(peers[id] = std::make_unique<RealtimePeer>(service->SettingsOf(id)));
    }
    // Join gives a false value on success. The new member gets the next actor number, even if the
    // same user was here before.
    void Enter(const std::string& id) {
        ASSERT_FALSE(Connect(id).Join("room"));
        CatchUp();
    }
    void Leave(const std::string& id) {
        peers[id]->client.LeaveRoom();
        Deliver(id);
    }
    // Writes the role under "2" and the current screen under "3", as a member announces them about
    // itself.
    void Publish(const std::string& id, Role role, GameState screen = GameState::CHECK_STATE) {
        peers[id]->client.SetLocalProperties({{"2", ToInt(role)}, {"3", ToInt(screen)}});
        Deliver(id);
    }
    void Send(const std::string& id, const std::string& name, RemoteArguments arguments) {
        peers[id]->client.Call(CallTarget::OTHERS, "OnReceiveRPC" + name, std::move(arguments));
        Deliver(id);
    }
    // The sender settles before the game catches up. The other way round, the game could look for
    // something not yet sent.
    void Deliver(const std::string& id) {
        peers[id]->Settle();
        CatchUp();
    }

    static Role RoleOf(const std::string& id) { return pgm().GetGamePlayerFromUserId(id)->state(); }
    static std::string Seats() {
        const auto name = [](const GamePlayer& player) { return player ? player->userId : "nobody"; };
        return name(pgm().GetBattlePlayer1()) + " v " + name(pgm().GetBattlePlayer2());
    }
    // Passing true empties the queue, so the next call sees only what has arrived since.
    static std::vector<Key> TakeKeys() {
        std::vector<Key> keys;
        for (const ReceivedItem& item : pgm().GetReceiveDataList(true)) keys.push_back(item->key);
        return keys;
    }

    std::map<std::string, std::unique_ptr<RealtimePeer>> peers;
};

TEST_F(GameManager, TheSecondMemberOpensTheRoomToSpectators) {
    Gather({"1", "2"});
    // This peer connects but does not join, so it sees the room just as a lobby lists it.
    const RealtimePeer& browser = Connect("3");
    ASSERT_EQ(browser.listed.size(), 1u);
    EXPECT_EQ(browser.listed[0].maxPlayers, 7);
    EXPECT_EQ(PhotonConnectManager::GetUserIdPropertie(browser.listed[0]), "1");
    EXPECT_EQ(PhotonConnectManager::GetWinChain(browser.listed[0]), "0");
    EXPECT_EQ(PhotonConnectManager::GetRule(browser.listed[0]), "0:2");
}

TEST_F(GameManager, SeatsGoToTheWinnerAndThenByOrderOfEntry) {
    Gather({"1", "2", "3", "4", "5"});
    // Ids and actor numbers agree in this room. The game entered first, yet not being ready it
    // must be passed over in favour of user 2.
    pgm().MyPlayerData()->ChangeState(Role::SPECTATOR, true);  // and not ready
    Publish("2", Role::SPECTATOR, GameState::READY);
    Publish("3", Role::WAIT);
    Publish("4", Role::PLAYER2);
    pgm().SetWinplayer("4");
    pgm().ClearBattlePlayerUserId();
    pgm().SelectBattlePlayer();
    EXPECT_EQ(Seats(), "nobody v nobody") << "the winner is still looking at his result";

    Publish("4", Role::WAIT);
    pgm().SelectBattlePlayer();
    EXPECT_EQ(Seats(), "4 v 2");
    EXPECT_EQ(pgm().GetGamePlayerNum(false), 4);

    // Those who hold a seat keep one, and only changes are announced.
    pgm().SelectBattlePlayer();
    EXPECT_EQ(Seats(), "2 v 4");
    pgm().SelectBattlePlayer();
    CatchUp();
    std::vector<RemoteArguments> told;
    for (const RemoteCall& call : peers["5"]->CatchUp().calls) told.push_back(call.arguments);
    // The pairs are actor number and role. After one for member 3 come the seating of 4 and 2 and
    // then their exchange of sides. The last selection adds nothing, because it changes no role.
    EXPECT_EQ(told, (std::vector<RemoteArguments>{{3, 3}, {4, 4}, {2, 5}, {2, 4}, {4, 5}}));

    pgm().KickOtherDontNextPlayState();
    EXPECT_EQ(peers["3"]->AwaitDisconnect(), DisconnectCause::CLOSED_BY_MASTER);
    CatchUp();
    EXPECT_EQ(Realtime().members().size(), 2u);
}

TEST_F(GameManager, ASeatIsKeptForAPlayerWhoComesAndGoes) {
    Gather({"1", "2"});
    Publish("2", Role::PLAYER1);
    // A seated player who is still in the room cannot be removed. After he has left and the
    // computer has joined, the same call succeeds.
    EXPECT_FALSE(pgm().RemoveGamePlayer("2"));
    Leave("2");
    EXPECT_TRUE(pgm().GetBattlePlayer1()->leaveFlg);

    Enter("2");
    EXPECT_EQ(RoleOf("2"), Role::NONE);
    // The seat's role waits here until the returning player publishes it himself. If he leaves
    // before that, it is given back to him, as the next lines check.
    EXPECT_EQ(pgm().dicReturnRoomPlayer.ValueOr("2"), Role::PLAYER1);
    Leave("2");
    EXPECT_EQ(RoleOf("2"), Role::PLAYER1);

    Enter("2");
    Publish("2", Role::PLAYER1);
    EXPECT_TRUE(pgm().dicReturnRoomPlayer.empty());
    // He came in as 2, then 3, then 4, so the seat must follow the newest actor number and not the
    // first.
    EXPECT_EQ(pgm().GetBattlePlayer1()->photonPlayerId, 4);

    pgm().AddNpcPlayer();
    Leave("2");
    EXPECT_TRUE(pgm().RemoveGamePlayer("2"));
    EXPECT_EQ(Seats(), "nobody v -2");
    // Init clears the seats, the computer's included, but keeps the record of the game's own
    // player.
    pgm().Init();
    EXPECT_EQ(Seats(), "nobody v nobody");
    EXPECT_EQ(pgm().MyPlayerData()->userId, "1");
}

TEST_F(GameManager, RolesComeFromTheMasterAlone) {
    Gather({"2", "1", "3"});
    // The argument 2 is the game's actor number, since user 2 entered first and is master. A call
    // from member 3 has no effect, and neither does 99 from the master, which is no role.
    Send("3", "ChangePlayerState", {2, ToInt(Role::PLAYER1)});
    Send("2", "ChangePlayerState", {2, 99});
    EXPECT_EQ(RoleOf("1"), Role::NONE);
    Send("2", "ChangePlayerState", {2, ToInt(Role::PLAYER1)});
    // The game announces the accepted role as its own property, so the other members see it as
    // well.
    EXPECT_EQ(PropertyOr<int>(*peers["3"]->CatchUp().client.FindMember(2)->properties, "2"), ToInt(Role::PLAYER1));

    // Member 3 claims a seat that the game holds and becomes a spectator instead. Once the master
    // has named him, the same claim succeeds.
    Publish("3", Role::PLAYER1);
    EXPECT_EQ(Seats(), "1 v nobody");
    EXPECT_EQ(RoleOf("3"), Role::SPECTATOR);
    peers["3"]->client.SetLocalProperties({{"1", 5}, {"2", "text"}});
    Deliver("3");
    EXPECT_EQ(RoleOf("3"), Role::NONE);

    Send("2", "ChangePlayerState", {3, ToInt(Role::PLAYER1)});
    Publish("3", Role::PLAYER1);
    EXPECT_EQ(Seats(), "3 v nobody");
}

TEST_F(GameManager, OnlyWellFormedCallsFromTheRightSenderAreQueued) {
    Gather({"2", "1", "3", "4"});  // 2 is the master, 3 plays, 4 watches
    Publish("3", Role::PLAYER1);
    const int square = Squares::F5;
    // A case without a key expects the call to be dropped. Moves are accepted from the player or
    // the master, but giving up, leaving and stamps only from the user they name. Data addressed
    // to actor 3 or user "3" is not for the game, which is actor 2 and user "1". The other dropped
    // calls have a wrong type, a missing argument, a value out of range such as square 18 or stamp
    // 128, or a sender without the right. The last two are requests that only a master queues.
    const struct {
        std::string sender, name;
        RemoteArguments arguments;
        Key queued = Key::NONE;
    } cases[] = {
        {"3", "Movable", {"game", 0, square}, Key::MOVABLE},
        {"2", "Movable", {"game", 0, square}, Key::MOVABLE},
        {"4", "Movable", {"game", 0, square}},
        {"3", "Movable", {"game", 0, 18}},
        {"3", "Movable", {"game", 0, 100000}},
        {"3", "Movable", {"game", "0", square}},
        {"3", "Movable", {"game", 0}},
        {"3", "GiveUp", {"game", "3"}, Key::SEND_GIVE_UP},
        {"2", "GiveUp", {"game", "3"}},
        {"3", "LeaveRoom", {"3"}, Key::SEND_LEAVE_ROOM},
        {"4", "LeaveRoom", {"3"}},
        {"4", "PushStamp", {"4", 127}, Key::PUSH_STAMP},
        {"4", "PushStamp", {"3", 100}},
        {"4", "PushStamp", {"4", 128}},
        {"2", "SendGameStartData", {2, "data"}, Key::SEND_GAME_START_DATA},
        {"2", "SendGameStartData", {3, "data"}},
        {"3", "SendGameStartData", {2, "data"}},
        {"3", "ProgressGameData", {2, "data"}},
        {"2", "SetLeaveState", {"3", 1}, Key::SEND_SET_LEAVE_STATE},
        {"2", "SetLeaveState", {"3", 3}},
        {"4", "SetLeaveState", {"3", 2}},
        {"2", "SetLeaveFlg", {"3", true}, Key::SEND_SET_LEAVE_FLG},
        {"2", "LosePlayerLeaveRoom", {"1"}, Key::SEND_LOSE_LEAVE_ROOM},
        {"2", "LosePlayerLeaveRoom", {"3"}},
        {"4", "LosePlayerLeaveRoom", {"1"}},
        {"2", "SendCanGameBack", {"1", 1}, Key::SEND_CAN_GAME_BACK},
        {"4", "SendCanGameBack", {"1", 0}},
        {"2", "ForceEndRoundScene", {"end"}, Key::SEND_FORCE_END_ROUND_STATE},
        {"3", "ForceEndRoundScene", {"end"}},
        {"3", "RequestProgressGameData", {}},
        {"3", "RequestCanGameBack", {"3", "game"}},
    };
    for (const auto& [sender, name, arguments, queued] : cases) {
        Send(sender, name, arguments);
        // The vector constructor takes a count and a value, giving an empty list or one holding
        // the expected key. Taking the keys each time keeps one case out of the next.
        EXPECT_EQ(TakeKeys(), std::vector(queued == Key::NONE ? 0 : 1, queued))
            << name << " from " << sender << testing::PrintToString(arguments);
    }

    Send("3", "Movable", {"game", 7, square});
    // With false the item is only looked at and stays queued, which the last expectation relies
    // on.
    const ReceivedItem item = pgm().GetReceiveData(false);
    EXPECT_EQ(item->text(), "BGdhbWUHAAAAMwAAAA==");
    EXPECT_EQ(item->ReadMove().grid, square);
    EXPECT_FALSE(item->IsFromMasterOr("1"));
    Send("2", "ForceEndRoundScene", {"end"});
    // Incoming progress data removes the queued end of round but leaves the move before it.
    Send("2", "ProgressGameData", {2, "data"});
    EXPECT_THAT(TakeKeys(), ElementsAre(Key::MOVABLE, Key::SEND_GAME_DATA)) << "a move may be newer than the progress";
}

TEST_F(GameManager, AMemberMayAskTheMasterForTheComputerOnlyWhenThePlayerHasGone) {
    Gather({"1", "2", "3"});
    Publish("2", Role::PLAYER1);
    // Here the game is master. The first request comes while user 2 is present and is dropped.
    // After he leaves, NONE is still refused and nobody may ask to return in his name.
    Send("3", "SetLeaveState", {"2", ToInt(PlayerLeaveState::PROXY)});
    Leave("2");
    Send("3", "SetLeaveState", {"2", ToInt(PlayerLeaveState::NONE)});
    Send("3", "RequestCanGameBack", {"2", "game"});
    EXPECT_THAT(TakeKeys(), IsEmpty());

    Send("3", "SetLeaveState", {"2", ToInt(PlayerLeaveState::PROXY)});
    Send("3", "RequestCanGameBack", {"3", "game"});
    Send("3", "RequestStartData", {});
    // Takes only the entries of this kind and leaves the rest for TakeKeys. The number is the
    // actor number of the one who asked.
    EXPECT_EQ(pgm().GetReceiveDataList(Key::REQ_GAME_START_DATA, true).at(0)->number(), 3);
    EXPECT_THAT(TakeKeys(), ElementsAre(Key::SEND_SET_LEAVE_STATE, Key::REQ_CAN_GAME_BACK));
}

TEST_F(GameManager, AFloodCrowdsOutOnlyItsSender) {
    Gather({"1", "2", "3"});
    Send("2", "GiveUp", {"game", "2"});
    // The calls go out without delivery in between, so the whole flood arrives together. The queue
    // must stay below 200 and still begin with the other member's earlier message.
    for (int i = 0; i < 300; ++i) peers["3"]->client.Call(CallTarget::MASTER, "OnReceiveRPCRequestStartData");
    Deliver("3");
    EXPECT_LT(pgm().GetReceiveDataCnt(), 200);
    EXPECT_EQ(pgm().GetReceiveData(true)->ReadGiveUp().userId, "2");
}

TEST_F(GameManager, AProfileFetchThatWentWithItsSceneIsMadeAgain) {
    Scenes::Register("Next", []() -> Component& { return Node::CreateRoot("Next").Add<Component>(); });
    // Profiles are wanted for 7 and later for 9, but not for the game's own user or the computer.
    // Loading the next scene before any step interrupts the first fetch.
    pgm().SetGamePlayerData1("7", 7, "", Role::PLAYER1, GameState::SET_DATA, GameMode::ONLINE_FREE);
    pgm().SetGamePlayerData2("1", 8, "", Role::PLAYER2, GameState::SET_DATA, GameMode::ONLINE_FREE);
    pgm().AddNpcPlayer();
    pgm().SetGamePlayerData2("9", 9, "", Role::PLAYER2, GameState::SET_DATA, GameMode::ONLINE_FREE);
    Scenes::Load("Next");
    StepSeconds(2);
    // The abandoned request may or may not have reached the server.
    EXPECT_THAT(ProfilesAsked(), testing::AnyOf(ElementsAre("7", "9"), testing::UnorderedElementsAre("7", "7", "9")));
}

TEST_F(GameManager, ChatIsSignedCutAndOptional) {
    Gather({"1", "2"});
    PhotonChatManager& chat = RPCManager::instance().pchm();
    chat.SendRPCSendMessage("");
    chat.SendRPCSendMessage("よろしく");
    CatchUp();
    // A line signed "1" but sent by user 2 is dropped, as the signature must match the sender.
    Send("2", "SendMessage", {"1", "まいった"});
    // Fifteen characters are cut to ten. In the next message eight are followed by a thumb with a
    // skin tone, two code points that take four UTF-16 units, so it does not fit and goes as a
    // whole.
    Send("2", "SendMessage", {"2", "あいうえおかきくけこさしすせそ"});
    Send("2", "SendMessage", {"2", "あいうえおかきく👍🏽"});
    // With this option off, later messages are not stored, while those received earlier stay
    // readable.
    OptionData::instance().SetOptionParam(OptionData::OptionType::USE_STAMP_FLG, false);
    Send("2", "SendMessage", {"2", "きこえない"});

    std::vector<std::string> lines;
    for (const auto& line : chat.GetMessageList(true)) lines.push_back(line.userId + ":" + line.message);
    EXPECT_THAT(lines, ElementsAre("1:よろしく", "2:あいうえおかきくけこ", "2:あいうえおかきく"));
    EXPECT_FALSE(chat.HasMessage());
}

}  // namespace
}  // namespace luminar
