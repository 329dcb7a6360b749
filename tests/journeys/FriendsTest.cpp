/*
 * Plays the friend screen against a real server: searching by code, asking, accepting, refusing,
 * parting and blocking. The short helpers each send one gesture and the time it needs, and most
 * tests chain them as Find, Press and Read. A player learns what others did by ComeBack, which
 * restarts his game in the friend scene; Listed then tells who is in his list. Other users are
 * either second games or bare accounts that talk to the server directly, and calls that name
 * friend 1 mean the player who started first.
 */
#include <fmt/format.h>

#include "tests/journeys/Company.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char TAP_CLOSE[] = "tap object CommonNGUIButtonClose\nrun 1";
// The number counts from 1. Without it the same name means the first such button, which leads back
// to the title.
constexpr char TAP_SEARCH[] = "tap object CommonNGUIButtonBottom #2\nrun 1";
constexpr char TAP_BLOCK_TAB[] = "tap sprite tab_text_block_jp\nrun 0.2";
constexpr char TAP_FRIEND_TAB[] = "tap sprite tab_text_friend_jp\nrun 0.2";

/// Without a screen, at the size that the run asks for.
Player::Options FriendScreen(const OnlineServer& server, std::string screen = "") {
    Player::Options options = server.Title();
    options.insert(options.end(), {"--scene", "Friend"});
    if (!screen.empty()) options.insert(options.end(), {"--screen", std::move(screen)});
    return options;
}

void Arrive(Player& player) {
    player.Do("wait scene Friend\nrun 3");
}

// A restart makes the game ask the server again, so requests, answers and partings of others show
// up without any waiting for news.
void ComeBack(Player& player, const OnlineServer& server, std::string screen = "") {
    player.Restart(FriendScreen(server, std::move(screen)));
    Arrive(player);
}

/// A button goes by its lettering.
void Press(Player& player, std::string_view button) {
    player.Do(fmt::format("tap sprite button_text_{}_jp\nrun 1", button));
}

// Part of the message is enough, as in "1人が友達申請を". The tap that follows closes it, so a message
// has to be read before anything beneath it is used.
void Read(Player& player, std::string_view message) {
    player.Do(fmt::format("wait text {}\nrun 0.5\ntap 320 648\nrun 1", message));
}

// Expects the search dialog to be open already. Submitting the field starts the search, so no
// button is pressed.
void Search(Player& player, std::string_view code) {
    player.Do(fmt::format("tap object InputObject\ntype {}\nsubmit\nrun 1.5", code));
}

void Find(Player& player, std::string_view code) {
    player.Do(TAP_SEARCH);
    Search(player, code);
}

/// The first icon is the player's own, which does nothing.
void OpenCard(Player& player, int place = 1) {
    // Numbers count from 1 and the own icon takes the first, so place 1 becomes "#2".
    player.Do(fmt::format("tap object GameUserIconObject #{}\nrun 1", place + 1));
}

/// The code on the player's own card.
std::string ShownCode(Player& player) {
    // The code is shown in groups with spaces between them, which are taken out to give what a
    // search field expects.
    return ReplaceAll(player.Labels().at(1), " ", "");
}

/// The texts below the player's own name and code.
std::vector<std::string> Listed(Player& player) {
    // Kept in a variable because both iterators must come from the same vector. The own name and
    // code have to be on the screen, or there would be nothing to skip.
    const auto labels = player.Labels();
    return {labels.begin() + 2, labels.end()};
}

std::string CodeOf(server::ApiPlayer& account) {
    // The dump of a JSON number is its bare digits, ready to be typed.
    return account.Boot()["user_data"]["friend_id"].dump();
}

TEST(FriendsTest, TwoPlayersFindEachOtherBecomeFriendsAndPart) {
    OnlineServer server;
    // Anna goes through the title and registers, because Ben's list is later expected to show her
    // name. Ben needs no name and starts in the friend scene.
    Player anna(server.Title());
    anna.Do("tap object GameStart");
    RegisterName(anna, "あんな");
    OpenTile(anna, "friend_list");
    Arrive(anna);
    Player ben(FriendScreen(server));
    Arrive(ben);
    EXPECT_THAT(Listed(ben), IsEmpty());

    Find(anna, ShownCode(ben));
    EXPECT_TRUE(anna.SeesText("友達ではないプレイヤーです"));
    anna.Shot("friend-card-stranger");
    Press(anna, "request");
    Read(anna, "申請しました。");
    EXPECT_TRUE(anna.SeesSprite("icon_applying"));

    ComeBack(ben, server);
    ben.Shot("friend-reserve");
    // Puts the request on hold, which is neither yes nor no: it can still be accepted from the
    // card below.
    Press(ben, "keep");
    Read(ben, "保留しました。");
    ComeBack(ben, server);
    EXPECT_FALSE(ben.SeesText("友達申請が届いています")) << "a request on hold is not offered again";
    EXPECT_TRUE(ben.SeesSprite("icon_hold"));
    OpenCard(ben);
    Press(ben, "accept");
    Read(ben, "承認しました。");
    EXPECT_THAT(Listed(ben), ElementsAre("あんな"));
    EXPECT_FALSE(ben.SeesSprite("icon_hold"));

    ComeBack(anna, server);
    Read(anna, "1人が友達申請を");
    // The second return is there to show that the announcement does not come up again; the card
    // can be opened at once.
    ComeBack(anna, server);
    OpenCard(anna);
    EXPECT_TRUE(anna.SeesText("友達対戦の戦績")) << "the acceptance is announced once";
    anna.Shot("friend-card-friend");
    Press(anna, "release");
    anna.Shot("friend-release");
    Press(anna, "no");
    // Saying no has closed the card as well, so it is opened again. That there still is one shows
    // that the friendship has survived.
    OpenCard(anna);
    Press(anna, "release");
    Press(anna, "yes");
    Read(anna, "解除しました。");
    EXPECT_THAT(Listed(anna), IsEmpty());

    ComeBack(ben, server);
    EXPECT_THAT(Listed(ben), IsEmpty());
    ben.Do("tap object CommonNGUIButtonBottom\nwait scene Title");
}

TEST(FriendsTest, ASearchSaysWhyItFindsNobody) {
    OnlineServer server;
    Player player(FriendScreen(server, "640x960"));
    Arrive(player);
    const std::string ownCode = ShownCode(player);

    player.Do(TAP_SEARCH);
    Press(player, "send");
    Read(player, "IDを入力して下さい。");
    // The dialog is still open after the message, so Search is enough here and Find would be one
    // tap too many.
    Search(player, "1234x5678");
    Read(player, "IDの入力に誤りがあります。");
    // There is no submit here: pressing the button is what takes the focus from the field, and
    // both could start a search.
    player.Do("tap object InputObject\ntype 0000000019");
    Press(player, "send");
    // Ten digits were typed but the message names nine: the field has dropped the last one, the 9.
    Read(player, "ID：000000001の");
    EXPECT_THAT(Listed(player), IsEmpty()) << "leaving the field and pressing the button are one search";
    Find(player, ownCode);
    Read(player, "自分のIDです。");
}

TEST(FriendsTest, RequestsAreWithdrawnDeletedAndRefusedAtTheLimits) {
    OnlineServer server(R"({"friend_limit": 1})");
    Player player(FriendScreen(server));
    Arrive(player);
    auto popular = server.NewAccount("Popular"), fan = server.NewAccount("Fan"), lonely = server.NewAccount("Lonely");
    // With a limit of one friend, both of them are now full.
    MakeFriends(popular, fan);
    const auto ask = [&](server::ApiPlayer& account, std::string_view outcome) {
        Find(player, CodeOf(account));
        Press(player, "request");
        Read(player, outcome);
    };

    // The order of the three matters. Popular is asked while the player has nobody, so it is the
    // other side's limit that stops him. The request to Lonely then takes his own single place,
    // although it is unanswered, and Fan, who is just as full as Popular, brings up a different
    // message.
    ask(popular, "相手の登録できる友達の数が");
    ask(lonely, "申請しました。");
    ask(fan, "（最大1人まで）");
    OpenCard(player);
    player.Shot("friend-card-request");
    Press(player, "request_cancel");
    Read(player, "申請を取り消しました。");
    EXPECT_THAT(Listed(player), IsEmpty());

    auto eager = server.NewAccount("Eager");
    // Eager asks the player, who is user 1 because his game was the first to reach this server.
    ASSERT_EQ(eager.Code("friend/apply", {{"friendid", 1}}), 200);
    Find(player, CodeOf(eager));
    Press(player, "delete");
    Read(player, "解除しました。");
    EXPECT_EQ(eager.Post("friend/get")["friend"][0]["status"], 2);
}

TEST(FriendsTest, ABlockedUsersRoomIsHiddenUntilHeIsUnblocked) {
    OnlineServer server(R"({"block_limit": 1})");
    // The lobby is entered once beforehand, so that the caution, which is shown once a day, is out
    // of the way when seesRudeRoom restarts the game there.
    Player player(server.Lobby("ONLINE_FREE"));
    EnterLobby(player);
    ComeBack(player, server);
    auto rude = server.NewAccount("Rude"), kind = server.NewAccount("Kind");
    const auto openRoom = [&](const server::ApiPlayer& account, const std::string& name) {
        auto peer = server.Connect(account, "RES_DefaultLobby_");
        // "0" and "1" hold the owner's number and name. The list of keys given to Create names the
        // properties that the lobby may see.
        const PropertyTable room{{"0", std::to_string(account.id)}, {"1", name}, {"2", 10}, {"7", std::string("0:2")}};
        EXPECT_FALSE(peer->Create(name, {2, room, {"0", "1", "2", "7"}}));
        return peer;
    };
    // The peers are held until the test ends, because a room needs its owner's connection to stay
    // open.
    const auto rooms = std::array{openRoom(rude, "Rude"), openRoom(kind, "Kind")};
    const auto seesRudeRoom = [&] {
        player.Restart(server.Lobby("ONLINE_FREE"));
        // Kind's room proves that the list has arrived; only then does the absence of Rude's room
        // mean anything.
        RepeatUntil([&] { return player.Do("run 1"), player.SeesText("Kind"); });
        return player.SeesText("Rude");
    };

    Find(player, CodeOf(rude));
    Press(player, "block");
    player.Do("tap text その他\nrun 1");
    player.Shot("friend-block-reasons");
    player.Do("tap text 迷惑なスタンプ\nrun 1");
    player.Shot("friend-block");
    Press(player, "block");
    Read(player, "ブロックしました。");
    EXPECT_THAT(Listed(player), IsEmpty());
    Find(player, CodeOf(kind));
    // The first press is on the card, the second in the dialog that asks for confirmation. With a
    // limit of one, Kind is not blocked, and seesRudeRoom relies on that to see his room.
    Press(player, "block");
    Press(player, "block");
    // Waits for the message by itself first, since Read would have closed it before the picture is
    // taken.
    player.Do("wait text あなたがブロックできる人数の\nrun 0.5");
    player.Shot("friend-block-limit");
    Read(player, "あなたがブロックできる人数の");
    EXPECT_FALSE(seesRudeRoom());

    ComeBack(player, server);
    player.Do(TAP_BLOCK_TAB);
    OpenCard(player);
    EXPECT_TRUE(player.SeesText("ブロック中のプレイヤーです"));
    player.Shot("friend-card-blocked");
    Press(player, "release");
    player.Shot("friend-unblock");
    Press(player, "yes");
    Read(player, "ブロック解除しました。");
    EXPECT_THAT(Listed(player), IsEmpty());
    EXPECT_TRUE(seesRudeRoom());
}

TEST(FriendsTest, OpponentsBecomeFriendsAfterTheirGame) {
    Company company;
    Player& winner = company.Arrive("ONLINE_RANKING");
    StartGame(winner);
    // The second player arrives when the first is already waiting, so his search has a room to
    // find.
    company.AwaitText(winner, "対戦相手を待っています");
    Player& loser = company.Arrive("ONLINE_RANKING");
    StartGame(loser);
    company.StartGame(winner, loser);
    company.Play(winner);
    // Goes through the company, which keeps the winner's game running while the loser's button is
    // awaited. The plain Press further down runs the loser alone.
    company.Press(loser, "next", "circle_button");
    company.AwaitScene(loser, "Request");

    loser.Do("wait text 獲得ランキング点\nrun 2");
    loser.Shot("request");
    Press(loser, "block");
    loser.Shot("request-block");
    // Cancelling leaves the opponent unblocked, so the request can still be made.
    Press(loser, "cancel");
    Press(loser, "request");
    loser.Shot("request-confirm");
    Press(loser, "yes");
    Read(loser, "申請しました。");
    EXPECT_TRUE(loser.SeesSprite("history_sign_applying"));
    EXPECT_FALSE(loser.SeesSprite("button_text_block_jp"));
    loser.Shot("request-sent");
    loser.Do("tap object CommonNGUIButtonBottom\nwait scene Lobby");

    // Starts the winner's game again in the friend scene, where the loser's request is waiting for
    // him.
    ComeBack(winner, company.server);
    Press(winner, "accept");
    Read(winner, "承認しました。");
    winner.Do(TAP_SEARCH);
    winner.Shot("friend-search");
    winner.Do("tap object FriendSearchDialog/GameUserIconObject\nwait text 友達になっているプレイヤーです");
}

TEST(FriendsTest, AnInvitationGoesToTheOpenerEncoded) {
    Player player;
    player.Do("tap object GameStart");
    // The name holds characters with a meaning of their own in a link, such as "&", "=", "#" and
    // "?". Unencoded, they would cut the message short or split it.
    RegisterName(player, "A&b=c #{1}?");
    OpenTile(player, "friend_list");
    Arrive(player);
    const std::string code = player.Labels().at(1);
    Press(player, "invite");
    player.Shot("friend-invite");
    player.Do(fmt::format("tap sprite icon_line\ntap sprite icon_twitter\ntap sprite icon_mail\n{}", TAP_CLOSE));

    // The name is looked for in two halves, which leaves open how the space between them is
    // encoded, while the last matcher forbids a bare one. The code is shown in groups, so only its
    // end, from the ninth character, is compared.
    const auto invites =
        AllOf(HasSubstr(EscapeUri("「A&b=c")), HasSubstr(EscapeUri("#{1}?」")), HasSubstr(code.substr(8)),
              Not(HasSubstr("127.0.0.1")), Not(testing::ContainsRegex("[ \n#]")));
    EXPECT_THAT(player.See()["opened"].get<std::vector<std::string>>(),
                ElementsAre(AllOf(StartsWith("http"), invites), AllOf(StartsWith("http"), invites),
                            AllOf(StartsWith("mailto:?subject="), invites)));
    Press(player, "invite");
    EXPECT_TRUE(player.SeesSprite("icon_mail")) << "it opens again";
}

TEST(FriendsTest, AHundredRowsScrollWithinTheirFrame) {
    constexpr int USERS = 397;
    // They all register from this machine, as the player does.
    OnlineServer server(fmt::format(R"({{"friend_limit": {0}, "accounts_per_address": {1}}})", USERS, USERS + 1));
    constexpr char SCREEN[] = "640x1136";  // for the places of the drags
    // Has to register before the others, whose requests go to user 1.
    Player player(FriendScreen(server, SCREEN));
    Arrive(player);
    for (int number = 1; number <= USERS; ++number) {
        ASSERT_EQ(server.NewAccount(fmt::format("なかま{}", number)).Code("friend/apply", {{"friendid", 1}}), 200);
    }
    ComeBack(player, server, SCREEN);
    // The offer lies over the list and is put on hold first, so that the drags reach the rows.
    Press(player, "keep");
    Read(player, "保留しました。");
    const auto top = Listed(player);
    EXPECT_LE(top.size(), 20u) << "the other rows are clipped";

    player.Do("drag 85 900 85 500\nrun 1");
    player.Shot("friend-list");
    EXPECT_FALSE(player.SeesText("友達申請が届いています")) << "a drag that begins on an icon is no tap";
    EXPECT_NE(Listed(player), top);
    // Down along the right edge this time, and the list goes to its end: the last row is user 397.
    player.Do("drag 602 500 602 1100\nrun 1");
    EXPECT_THAT(Listed(player).back(), EndsWith(std::to_string(USERS)));
    // Leaving the tab and returning puts the list back to its top.
    player.Do(fmt::format("{}\n{}", TAP_BLOCK_TAB, TAP_FRIEND_TAB));
    EXPECT_EQ(Listed(player), top);
}

}  // namespace
}  // namespace luminar
