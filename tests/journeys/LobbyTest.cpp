/*
 * Puts one real game into the online lobbies and surrounds it with bare clients that open rooms,
 * block, chat or vanish. Enter brings the player in, OpenRoom adds a host, and the assertions look
 * from both sides: at the player's labels, and at the rooms and members as other clients see them.
 * Two clocks are involved: the game's time moves only by its commands, while news from the service
 * needs real time, so waits for news repeat short runs. User numbers follow the order of
 * registration, and the player is 1 wherever he comes first.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "tests/journeys/OnlineServer.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Ranked searches use this lobby as well; the room that one of them opens is found here.
constexpr char FREE_LOBBY[] = "RES_DefaultLobby_";
constexpr char FRIEND_LOBBY[] = "RES_FriendLobby_";
constexpr char PASSWORD_LOBBY[] = "RES_PasswordLobby_";

constexpr char TAP_CREATE[] = "tap object CommonNGUIButtonDeco";
constexpr char TAP_JOIN[] = "tap sprite button_text_join_jp";
constexpr char TAP_START[] = "tap sprite button_text_start_jp";
constexpr char TAP_BACK[] = "tap sprite button_text_back_jp\nrun 1";
constexpr char TAP_MESSAGE[] = "run 0.5\ntap 320 300\nrun 1";

/// The player is the real game, and user 1. The others are bare clients.
class LobbyTest : public testing::Test {
protected:
    // Owns the connection that keeps the room open, so a test has to hold its Host for as long as
    // the room should exist.
    struct Host {
        server::ApiPlayer account;
        std::unique_ptr<RealtimePeer> peer;
    };

    Player& Enter(const std::string& mode) {
        player.emplace(server.Lobby(mode));
        EnterLobby(*player);
        return *player;
    }

    /// Lobbies read the friends and the lives on the way in.
    void EnterAgain(const std::string& mode) {
        player->Restart(server.Lobby(mode));
        player->Do("wait scene Lobby\nrun 2");
    }

    /// A new user who waits in a room of his name.
    Host OpenRoom(const std::string& name, const char* lobby, PropertyTable properties = {}, int maxPlayers = 2) {
        return OpenRoomAs(server.NewAccount(name), name, name, lobby, std::move(properties), maxPlayers);
    }

    /// A user who waits in the room `roomName`, which gives `name` as his, with an approved state.
    Host OpenRoomAs(server::ApiPlayer account, const std::string& name, const std::string& roomName, const char* lobby,
                    PropertyTable properties = {}, int maxPlayers = 2) {
        Host host{std::move(account)};
        host.peer = server.Connect(host.account, lobby);
        PropertyTable all{{"0", std::to_string(host.account.id)}, {"1", name}, {"2", 10}, {"7", std::string("0:2")}};
        // Given properties win over the defaults: {"7", "0:1"} replaces the "0:2" above and leaves
        // the others as they are.
        MergeProperties(all, properties);
        // Like the game, it lists every property it sets; the service writes the device's name in "3".
        EXPECT_FALSE(
            host.peer->Create(roomName, {std::uint8_t(maxPlayers), all, {"0", "1", "2", "3", "4", "5", "6", "7"}}));
        return host;
    }

    /// News from others takes real time to arrive, which the game's own time does not wait for.
    void AwaitText(std::string_view text) {
        RepeatUntil([&] { return player->Do("run 1"), player->SeesText(text); });
    }

    /// Three seconds by the wall clock, by which the service sends the lobby's news, and six of the game's own.
    void LetNewsCome() {
        // Meant for checks that something does not change, where there is no text to wait for.
        for (int step = 0; step < 30; ++step) {
            player->Do("run 0.2");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    /// The lobby's news comes about once a second, so a room that has gone may stay listed that long.
    void AwaitNoText(std::string_view text) {
        RepeatUntil([&] { return player->Do("run 1"), !player->SeesText(text); });
    }

    /// The room that the player has opened, as the lobby lists it, or as a search for its password finds it.
    RoomInfo OwnRoom(const char* lobby, const std::string& password = "") {
        // Each call registers one more user, so numbers that a test counts on have to be settled
        // before it.
        const auto watcher = server.Connect(server.NewAccount("Watcher"), lobby);
        const std::vector<RoomInfo> rooms = password.empty() ? watcher->listed : watcher->Find({{"6", password}});
        for (const RoomInfo& room : rooms) {
            // Property "0" is the owner's number, and the player is user 1.
            if (PropertyOr<std::string>(room.properties, "0") == "1") return room;
        }
        // Tests also rely on this to show that no room was opened.
        throw std::runtime_error("the player has no room");
    }

    // Catches up first, so that somebody who has just joined is counted. The host himself is one
    // of them: 2 means that the player is in.
    static int Members(Host& host) { return host.peer->CatchUp().client.members().size(); }

    OnlineServer server;
    std::optional<Player> player;
};

TEST_F(LobbyTest, TheFreeLobbyListsRoomsAndJoinsTheOneThatIsTapped) {
    player.emplace(server.Lobby("ONLINE_FREE"));
    player->Do("wait text オンライン対戦のご注意\nrun 0.5");
    player->Shot("lobby-caution");
    EnterLobby(*player);
    player->Shot("lobby-empty");
    Host slow = OpenRoom("のんびり", FREE_LOBBY, {{"7", std::string("0:1")}, {"4", std::string("120")}}, 7);
    Host novice = OpenRoom("はじめて", FREE_LOBBY);
    Host champion = OpenRoom("チャンピオンの長い名前です", FREE_LOBBY, {{"4", std::string("12")}});
    AwaitText("チャンピオン");
    player->Shot("lobby-rooms");

    // The slow room was opened first but is third in the list, because its "0:1" differs from the
    // player's "0:2". The label "20" is its time: 0, 1 and 2 after the colon mean 10, 20 and 30.
    player->Do(fmt::format("{} #3\nrun 1", TAP_JOIN));
    player->Shot("lobby-rule-confirm");
    EXPECT_THAT(player->Labels(), testing::Contains("20")) << "other rules than the player's stand last";
    player->Do(TAP_BACK);

    // The player's game does not run in these two lines, so his list still has the champion's room
    // on top when the join button is tapped.
    champion.peer->client.LeaveRoom();
    champion.peer->Settle();
    player->Do(fmt::format("{}\n{}\nwait text 部屋がなくなっているため\nrun 0.5", TAP_JOIN, TAP_START));
    player->Shot("lobby-room-gone");
    player->Do(fmt::format("{}\nrun 6", TAP_MESSAGE));
    AwaitNoText("チャンピオン");

    // With the champion gone, the first button is the novice's, whose room has the player's own
    // rules.
    player->Do(TAP_JOIN);
    StartGame(*player);
    EXPECT_EQ(Members(novice), 2);
}

TEST_F(LobbyTest, ASearchTakesARoomWithTheSameRulesOrOpensOne) {
    Enter("ONLINE_RANKING").Shot("lobby-ranked");
    EXPECT_TRUE(player->SeesText("1人が接続中です"));
    // Opened after the player has come in, so the number of people on his screen has a chance to
    // change and must not.
    Host other = OpenRoom("Thirty", FREE_LOBBY);
    LetNewsCome();
    EXPECT_TRUE(player->SeesText("1人が接続中です")) << "the count is the one of joining";

    player->Do("tap sprite help_button\nrun 1");
    player->Shot("lobby-help");
    // The second arrow moves the time one step on from 30. The waiting room no longer matches, and
    // the search opens a room of its own.
    player->Do("tap object CommonNGUIButtonClose\nrun 1\ntap sprite common_arrow #2");
    StartGame(*player);
    EXPECT_EQ(Members(other), 1);
    EXPECT_EQ(PropertyOr<std::string>(OwnRoom(FREE_LOBBY).properties, "7"), "0:0") << "30 wraps round to 10";

    EnterAgain("ONLINE_RANKING");
    // The time chosen before the restart has been kept.
    EXPECT_THAT(player->Labels(), testing::Contains("10"));
    EXPECT_FALSE(player->SeesText("ご注意")) << "it has been shown today";
    // The player and the host of the room; the watcher of OwnRoom has gone again.
    EXPECT_TRUE(player->SeesText("2人が接続中です"));
    const auto newcomer = server.Connect(server.NewAccount("Newcomer"), FREE_LOBBY);
    LetNewsCome();
    EXPECT_TRUE(player->SeesText("2人が接続中です")) << "with no caution to read first, too";
    // Back to the default of 30, which is what the waiting room has, so this search joins it and
    // its members become two.
    player->Do("tap sprite button_text_reset_jp");
    StartGame(*player);
    EXPECT_EQ(Members(other), 2);
}

TEST_F(LobbyTest, ThePlayerNeverStaysWithSomebodyWhoBlocksHim) {
    Enter("ONLINE_FREE");
    Host hostile = OpenRoom("Hostile", FREE_LOBBY);
    // The host blocks the player, not the other way round. The room therefore still appears in the
    // list, and it is the attempt to join that fails.
    ASSERT_EQ(hostile.account.Code("friend/block", {{"friendid", 1}}), 200);
    AwaitText("Hostile");

    player->Do(fmt::format("{}\n{}\nwait text 指定した部屋は終了しました\nrun 0.5", TAP_JOIN, TAP_START));
    player->Shot("lobby-block-room");
    player->Do(fmt::format("{}\nrun 6", TAP_MESSAGE));
    EXPECT_FALSE(player->SeesText("Hostile"));

    // The player can still open a room of his own, and the hostile host stays alone in his.
    player->Do(TAP_CREATE);
    StartGame(*player);
    EXPECT_EQ(Members(hostile), 1);
    EXPECT_NO_THROW(OwnRoom(FREE_LOBBY));
}

TEST_F(LobbyTest, APasswordOpensARoomOrFindsIt) {
    Enter("ONLINE_PASSWORD").Do("tap sprite button_text_decide_jp\nwait text 合言葉を入力してください。\nrun 0.5");
    player->Shot("lobby-password-empty");
    player->Do(TAP_MESSAGE);

    // This room bears the password as its name but has no property "6", by which passwords are
    // searched. So the game finds no room, offers to create one, and fails because the name is
    // taken.
    Host rival = OpenRoom("taken", PASSWORD_LOBBY, {}, 7);
    EnterPassword(*player, "taken");
    player->Do("wait text の部屋はまだありません\nrun 0.5");
    player->Shot("lobby-password-confirm");
    player->Do(
        fmt::format("tap sprite button_text_yes_jp\n{}\nwait text 部屋の作成に失敗\n{}", TAP_START, TAP_MESSAGE));

    // Eleven characters are typed and the first eight are kept: the invitation, the guest and the
    // searches below all use "ひみつのあいこと".
    EnterPassword(*player, "ひみつのあいことばです");
    player->Do("tap sprite button_text_no_jp\nrun 1");
    player->Shot("lobby-password");
    player->Do("tap object CommonNGUIButtonBottom #3\nrun 1");
    player->Shot("lobby-invite");
    player->Do("tap sprite icon_mail\ntap object CommonNGUIButtonClose\nrun 1");
    EXPECT_THAT(player->See()["opened"][0].get<std::string>(), HasSubstr(EscapeUri("「ひみつのあいこと」")));
    player->Do("tap sprite button_text_decide_jp\ntap sprite button_text_yes_jp");
    StartGame(*player);

    // A second real game with an account of its own; it types the eight characters that were kept.
    Player guest(server.Lobby("ONLINE_PASSWORD"));
    EnterLobby(guest);
    EnterPassword(guest, "ひみつのあいこと");
    guest.Do("wait text の部屋が見つかりました\nrun 0.5");
    guest.Shot("lobby-password-found");
    guest.Do("tap sprite button_text_yes_jp");
    StartGame(guest);
    EXPECT_EQ(OwnRoom(PASSWORD_LOBBY, "ひみつのあいこと").playerCount, 2);
    EXPECT_ANY_THROW(OwnRoom(PASSWORD_LOBBY)) << "a password room is listed to nobody";
    // Two of the characters are katakana here instead of hiragana, and that is enough for the
    // search to find nothing.
    EXPECT_ANY_THROW(OwnRoom(PASSWORD_LOBBY, "ひみつのアイこと"));
}

TEST_F(LobbyTest, NeitherARejectedNameNorABannedWordReachesOthers) {
    Enter("ONLINE_FREE");
    server::ApiPlayer rude = server.NewAccount("ひどい名前");
    // Rejected before the room is opened, so the name must not show up even for a moment.
    server.Admin(fmt::format("moderate {} name reject", rude.id));
    Host host = OpenRoomAs(std::move(rude), "ひどい名前", "rude", FREE_LOBBY, {}, 7);
    AwaitText("LoungePhone7");
    player->Shot("lobby-rejected-name");
    EXPECT_FALSE(player->SeesText("ひどい名前")) << "though his own table claims an approved name";

    // Joins the room, because chat reaches its members only.
    const auto listener = server.Connect(server.NewAccount("Listener"), FREE_LOBBY);
    ASSERT_FALSE(listener->Join("rude"));
    const std::string id = std::to_string(host.account.id);
    // Ten lines are sent and the last two arrive. "mata ashita" is held back although it is
    // harmless, since a banned word lies within "ashita"; in "sushi tastes good" the same letters
    // are parted by a space and pass. The greeting passes by itself but not behind a control
    // character.
    for (const char* line : {"お前は死ね", "ＦＵＣＫ you", "\U0001D41F\U0001D42E\U0001D41C\U0001D424", "\u202Eよろしく",
                             "ｷﾁｶ\u309Bｲ", "s\u0323hit", "\u24A1\u24B0\u249E\u24A6", "mata ashita", "sushi tastes good", "よろしく"}) {
        host.peer->client.Call(CallTarget::ALL, wire::CHAT_CALL, {id, std::string(line)});
    }
    // The host's lines must have gone out before the listener counts what he has received.
    host.peer->Settle();
    ASSERT_EQ(listener->CatchUp().calls.size(), 2u);
    EXPECT_EQ(listener->calls[0].arguments, (RemoteArguments{id, "sushi tastes good"}));
    EXPECT_EQ(listener->calls[1].arguments, (RemoteArguments{id, "よろしく"}));
}

TEST_F(LobbyTest, ANameRejectedWhileItsOwnerWaitsIsReplacedForEveryone) {
    Enter("ONLINE_FREE");
    // Unlike in the test before, the name is still good when the room is opened, and others have
    // already seen it.
    Host host = OpenRoom("あとで消える名", FREE_LOBBY, {}, 7);
    AwaitText("あとで消える名");
    const auto listener = server.Connect(server.NewAccount("Listener"), FREE_LOBBY);
    ASSERT_FALSE(listener->Join("あとで消える名"));

    // The command only writes to the store; the service learns of it from there.
    server.Admin(fmt::format("moderate {} name reject", host.account.id));
    AwaitText("LoungePhone7");
    player->Shot("lobby-name-rejected-meanwhile");
    EXPECT_FALSE(player->SeesText("あとで消える名"));
    // Two copies have to change for those inside: the one in the room's properties and the one in
    // the host's own. The host is member 1, as the first in his room.
    listener->Await([&] {
        return PropertyOr<std::string>(listener->client.roomOptions().properties, "1") == "LoungePhone7" &&
               PropertyOr<std::string>(*listener->client.FindMember(1)->properties, "1") == "LoungePhone7";
    });
}

TEST_F(LobbyTest, AFriendRoomIsForThePickedFriendsOnly) {
    Enter("ONLINE_FRIEND").Do(fmt::format("{}\n{}\nwait text 選択できる友達がいません\nrun 1", TAP_CREATE, TAP_START));
    player->Shot("lobby-picker-empty");
    player->Do("tap 190 938\nrun 1");
    EXPECT_TRUE(player->SeesText("選択できる友達がいません")) << "nobody is selected, so nothing can be decided";

    server::ApiPlayer own = server.AccountOf(*player, 1);
    // They become users 2 to 6 in this order, so the block below hits Bob, who is 3.
    for (const char* name : {"あかね", "Bob", "ちひろ", "だいすけ", "えりか"}) {
        server::ApiPlayer account = server.NewAccount(name);
        MakeFriends(own, account);
    }
    ASSERT_EQ(own.Code("friend/block", {{"friendid", 3}}), 200);
    // The host is user 7 and lets in 2 and himself, so the player is not among those permitted.
    Host closed = OpenRoom("Closed", FRIEND_LOBBY, {{"5", EncodePermittedUsers({"2", "7"})}}, 7);
    // Brings the new friends and the block to the player's game.
    EnterAgain("ONLINE_FRIEND");

    player->Do(fmt::format("{}\n{}\ntap sprite button_text_cancel_jp\nrun 1\n{}", TAP_CREATE, TAP_START, TAP_BACK));
    // The host is user 8, and the player is on his list.
    Host open = OpenRoom("Open", FRIEND_LOBBY, {{"5", EncodePermittedUsers({"1", "8"})}}, 7);
    MakeFriends(own, open.account);
    AwaitText("Open");  // a cancelled picker leaves the list alive
    EXPECT_FALSE(player->SeesText("Closed"));
    player->Shot("lobby-friend");

    // Everybody is selected at first. Bob is left out as blocked, so the second icon is ちひろ, user
    // 4, and the tap takes her out of the selection.
    player->Do(fmt::format("{}\n{}\nrun 1\ntap object GameUserIconObject #2", TAP_CREATE, TAP_START));
    player->Shot("lobby-picker");
    player->Do("tap sprite button_text_decide_jp\nwait scene Game");
    // Of 2, 4, 5 and 6 the tap has removed 4, and the player's own number is added at the end.
    // User 8 is missing because he became a friend after this lobby was entered.
    EXPECT_THAT(DecodePermittedUsers(PropertyOr<std::string>(OwnRoom(FRIEND_LOBBY).properties, "5")),
                ElementsAre("2", "5", "6", "1"));
}

TEST_F(LobbyTest, WithoutALifeNoSearchStartsUnlessPlayIsFree) {
    Enter("ONLINE_RANKING");
    server.Admin("lives 1 0");
    // The lives are read on the way in, so the change is not noticed without entering again.
    EnterAgain("ONLINE_RANKING");
    player->Do(fmt::format("{}\nwait object ItemPurchaserDialog\nrun 1", TAP_START));
    player->Shot("lobby-no-life");
    // The dialog has come up before any room was opened.
    EXPECT_ANY_THROW(OwnRoom(FREE_LOBBY));

    // Without a life there is no joining a room either; the player is left with his own rules.
    Host host = OpenRoom("Waiting", FREE_LOBBY);
    EnterAgain("ONLINE_FREE");
    AwaitText("Waiting");
    player->Do(fmt::format("{}\n{}\nwait object ItemPurchaserDialog\nrun 1\ntap object CommonNGUIButtonClose\nrun 1",
                           TAP_JOIN, TAP_START));
    EXPECT_TRUE(player->SeesSprite("common_arrow")) << "his rules may be changed, the room's could not";
    EXPECT_EQ(Members(host), 1);

    // The account still has no life; the switch alone lets the search start.
    server.Admin("free-play on");
    EnterAgain("ONLINE_RANKING");
    StartGame(*player);
}

TEST_F(LobbyTest, AnOnlineLockEndsTheLobbysConnection) {
    Enter("ONLINE_FREE");
    // Reaches the player while he is connected, so he is thrown out of the lobby he is already in.
    server.Admin("lock 1 online on");
    AwaitText("通信が切断されました");
    player->Do("run 1\ntap sprite button_text_check_jp\nwait scene Title");
}

TEST_F(LobbyTest, APlayerWhoseAddressHoldsAllItsPlacesIsToldTheServiceIsFull) {
    // The limit is part of the settings given at the start, so the server is started anew before
    // anybody registers.
    server.Stop();
    server.Start(R"({"realtime_places_per_address": 1})");
    // Connects from the same machine as the player and holds the one place for as long as this
    // variable lives.
    const auto neighbour = server.Connect(server.NewAccount("Neighbour"), FREE_LOBBY);
    // Enter is not used, because the player is turned away before he gets into the lobby.
    player.emplace(server.Lobby("ONLINE_FREE"));
    AwaitText("現在サーバーが混み合っています");
    player->Shot("lobby-service-full");
    player->Do(TAP_MESSAGE);
    player->Do("wait scene Title");
}

TEST_F(LobbyTest, AServerThatStopsSendsThePlayerBackToTheTitle) {
    Enter("ONLINE_FREE").Do(TAP_CREATE);
    server.Stop();
    AwaitText("通信が切断されました");
    player->Do("run 1");
    player->Shot("lobby-disconnected");
    EXPECT_TRUE(player->SeesSprite("fade")) << "the lobby is dimmed behind the message";
    // The server is back before the message is closed, so the title finds it again and the player
    // can return to the lobby without restarting his game.
    server.Start();
    player->Do("tap sprite button_text_check_jp");

    OpenTile(*player, "free");
    player->Do("wait scene Lobby\nrun 2\ntap object CommonNGUIButtonBottom\nwait scene Title");
}

}  // namespace
}  // namespace luminar
