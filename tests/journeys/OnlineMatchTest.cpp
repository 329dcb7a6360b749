/*
 * Plays online matches of a board game from lobby to result, with several simulated players and a
 * test server, and checks what each device shows and what the server records. The fixture's
 * helpers bring players into a room and return references to them; a test then starts the game,
 * plays moves, and freezes, kills or restarts players to set the order in which events reach them.
 * Order of arrival matters throughout: it decides who opens the room, who takes the second seat,
 * who watches, and which account number a player has. Where the other side must break the rules, a
 * bare client without a game speaks to the room directly. The parameterised suite at the end
 * repeats one full game for several kinds and sizes of room.
 */
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <map>
#include <thread>

#include "base/Bytes.h"
#include "base/Text.h"
#include "engine/Board.h"
#include "engine/Grid.h"
#include "tests/journeys/Company.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

using testing::StartsWith;

// Two commands for Do, one to a line: half a second passes first, and then the tap falls on x =
// 320, the line that ResultShownTo takes as the middle of the screen.
constexpr char TAP_MESSAGE[] = "run 0.5\ntap 320 568";

// GoogleTest builds a new fixture for each test, so each has a company of its own. The account
// numbers that the tests pass to AccountOf therefore start from 1 and follow the order of arrival
// within that test.
class OnlineMatch : public testing::Test {
protected:
    Player& OpenRoom(const std::string& mode = "ONLINE_FREE") {
        Player& player = company.Arrive(mode);
        player.Do("tap object CommonNGUIButtonDeco");
        return Enter(player);
    }

    // Needs a room that is already listed. The same call gives an opponent or a spectator: who
    // comes while a seat is free plays, and who comes after StartGame watches.
    Player& JoinRoom(const std::string& mode = "ONLINE_FREE") { return JoinListedRoom(company.Arrive(mode)); }

    // A search has no button for opening or joining. The first to search is left waiting in a
    // room, and the next is paired with him.
    Player& SearchTournament() { return Enter(company.Arrive("ONLINE_RANKING")); }

    /// Opens the room, or finds it.
    Player& SayPassword() {
        // Opener and finder go through the same steps, and the shared password brings them
        // together. Calls must therefore be made in the order in which the roles are wanted.
        Player& player = company.Arrive("ONLINE_PASSWORD");
        EnterPassword(player, "ひみつ");
        player.Do("tap sprite button_text_yes_jp");
        return Enter(player);
    }

    // Meant for structured bindings, which go by position: a test may name the three as it likes,
    // but the first is the one who opened the room.
    struct Watched {
        Player& master;
        Player& guest;
        Player& spectator;
    };
    /// Two players in a game that has begun, and a spectator who has come in and sees it.
    Watched GameWithSpectator() {
        // The roles come from the order of these statements. The third player must join after
        // StartGame, or he would not be coming into a running game; the two waits then make sure
        // that he sees the same game as the players.
        Player& master = OpenRoom();
        Player& guest = JoinRoom();
        company.StartGame(master, guest);
        Player& spectator = JoinRoom();
        company.AwaitState(spectator, "PLAYER_WAIT");
        company.AwaitAgreement({&master, &guest, &spectator});
        return {master, guest, spectator};
    }

    // This StartGame, with one argument, is a free function that takes a single player into his
    // game. It is not company.StartGame, which begins a match between two members. The player is
    // returned so that the helpers can end with this call.
    Player& Enter(Player& player) {
        StartGame(player);
        return player;
    }

    /// That many players in the friend lobby, each of them a friend of the first.
    std::vector<Player*> ArriveAsFriends(int count) {
        // Call it before anybody else arrives, with a count of at least 1: the loops take the
        // accounts to be numbered 1 to `count`. With 3, accounts 2 and 3 become friends of account
        // 1, but not of each other.
        std::vector<Player*> players;
        for (int userId = 1; userId <= count; ++userId) players.push_back(&company.Arrive("ONLINE_FRIEND"));
        server::ApiPlayer first = company.server.AccountOf(*players.front(), 1);
        for (int userId = 2; userId <= count; ++userId) {
            server::ApiPlayer other = company.server.AccountOf(*players[userId - 1], userId);
            MakeFriends(first, other);
        }
        // The lobby reads the friends on the way in.
        for (Player* player : players) player->Restart(company.server.Lobby("ONLINE_FRIEND"));
        return players;
    }

    /// With every friend picked, as the picker starts.
    Player& OpenFriendRoom(Player& player) {
        // Unlike the other ways into a room, this one does not go through Enter; the last command
        // waits for the Game scene instead.
        player.Do("tap object CommonNGUIButtonDeco\ntap sprite button_text_start_jp\nrun 1");
        player.Do("tap sprite button_text_decide_jp\nwait scene Game");
        return player;
    }

    // Takes a player who is already in a lobby, which lets friends use it after ArriveAsFriends
    // has restarted them.
    Player& JoinListedRoom(Player& player) {
        company.Press(player, "join");
        return Enter(player);
    }

    // Chooses the menu entry and then confirms it. It does not wait for the resignation to arrive,
    // so the caller must await whatever he relies on next.
    void Resign(Player& player) {
        ChooseInMenu(player, "GIVE UP");
        company.Press(player, "resign");
    }

    /// Once his result begins, he watches it for a second and a half, as fast as a phone would show it, and closes the
    /// game before it is all told: before `lastWords` appear.
    void CloseOnResult(Player& player, std::string_view lastWords) {
        company.AwaitState(player, "VIEW_RESULT");
        // Once frozen, he moves only by the commands below, so no later wait on the company can
        // carry him past the point where he closes.
        company.Freeze(player);
        // 30 frames of 0.05 make 1.5 seconds of game time. The sleep of 50 ms after each makes at
        // least as much real time pass, which the server needs to receive what the game sends.
        for (int frame = 0; frame < 30; ++frame) {
            player.Do("run 0.05");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        player.Shot("online-result-closed");
        // Guards the test itself: had the last words been shown already, the game would be closing
        // after the result and not in the midst of it.
        EXPECT_FALSE(player.SeesText(lastWords)) << "he has seen the whole result";
        player.Close();
    }

    /// A count of the account's password games, once it is not 0 or after some seconds: what a game sent before it
    /// closed may still be on its way.
    static int AwaitPasswordTally(server::ApiPlayer& account, const char* count) {
        // Boots the account anew on each call, so that every look gets the server's present count
        // and not an earlier answer.
        const auto tally = [&] { return account.Boot()["game_record"]["password"][count].get<int>(); };
        // Up to 50 looks, 100 ms apart, make about five seconds. If the count is still 0 then, 0
        // is returned and the caller's expectation fails, so the test does not hang.
        for (int look = 0; look < 50 && tally() == 0; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return tally();
    }

    /// The loser is offered his buttons once the server has heard of the game.
    void AwaitLoss(Player& loser, Player& winner) {
        // For a winner who stays in the room, since he must come to READY for the wait to end.
        // Afterwards both are past the game, and lives can be counted or the next game begun.
        company.Await("the loser's buttons", [&] { return loser.SeesSprite("circle_button_text_log_jp"); });
        company.AwaitState(winner, "READY");
    }

    Company company;
};

TEST_F(OnlineMatch, ALonePlayerPlaysTheComputerForFreeUntilAnOpponentComes) {
    Player& host = OpenRoom();
    company.AwaitText(host, "対戦相手を待っています");
    company.Run(1);
    host.Shot("online-alone");
    company.Press(host, "ready");
    // Against the stand-in, leaving costs no life.
    ChooseInMenu(host, "LEAVE");
    // Gives the question time to open. Without it the missing heart on the next lines would prove
    // nothing.
    host.Do("run 1");
    host.Shot("online-leave-free");
    EXPECT_FALSE(host.SeesSprite("heart_on"));
    host.Do("tap sprite button_text_cancel_jp\nrun 1");
    // Without a count, Play goes on until the game is over, so the test can wait for the result
    // next.
    company.Play(host);
    company.AwaitText(host, "コンピュータ戦ではライフは消費されません");
    host.Shot("online-computer-result");

    company.AwaitText(host, "対戦相手を待っています");
    company.Press(host, "ready");
    // Two moves leave the second computer game unfinished, so that the guest breaks into a running
    // game.
    company.Play(host, 2);
    host.Shot("online-computer");
    Player& guest = JoinRoom();
    company.AwaitText(host, "対戦相手が現れました");
    company.Run(1);
    host.Shot("online-paired");

    // The host, whose turn it was, must not keep it; nor need he press anything.
    company.Press(guest, "ready");
    company.Run(3);
    host.Shot("online-countdown");
    company.AwaitState(guest, "PLAYER_WAIT");
    company.AwaitState(host, "PLAYER_WAIT");
    // Both flags are true or false, so a difference means that exactly one of the two has the
    // turn.
    EXPECT_NE(host.See()["turn"], guest.See()["turn"]);
    company.Play(host, 3);
    company.AwaitAgreement({&host, &guest});
    // The host has finished one computer game, been called away from another and played three
    // moves with the guest. None of it may cost him a life.
    EXPECT_EQ(company.LivesLost(host), 0);
}

TEST_F(OnlineMatch, ASpectatorJoinsMidGameAndThenPlaysTheWinnerWhoStays) {
    Player& loser = OpenRoom();
    Player& winner = JoinRoom();
    company.StartGame(loser, winner);
    company.Play(winner, 5);

    Player& spectator = JoinRoom();
    company.AwaitState(spectator, "PLAYER_WAIT");
    company.AwaitAgreement({&winner, &loser, &spectator});
    company.Run(1);
    spectator.Do("tap sprite icon_audience_0");
    winner.Do("tap sprite icon_audience_5");
    // The loser's screen has this icon once already, on his own stamp tile. A count of 2 therefore
    // means that the winner's stamp is shown as well.
    company.Await("the stamps", [&] { return std::ranges::count(loser.Sprites(), "icon_audience_5") == 2; });
    company.Run(0.5);
    EXPECT_EQ(std::ranges::count(loser.Sprites(), "icon_audience_0"), 2) << "his own tile, and the spectator's stamp";
    loser.Shot("online-player");
    spectator.Shot("online-spectator");

    // Four moves are played while the spectator gets no frames. After Wake he has to catch up on
    // all of them before the agreement can hold.
    company.Freeze(spectator);
    company.Play(winner, 4);
    company.Wake(spectator);
    company.AwaitAgreement({&winner, &loser, &spectator});

    company.Play(winner);
    company.AwaitAgreement({&winner, &loser, &spectator});
    company.AwaitText(winner, "勝利したので");
    winner.Shot("online-won");
    AwaitLoss(loser, winner);
    company.Run(1);
    loser.Shot("online-lost");

    // The spectator takes the loser's seat. The loser presses retry only after this game has
    // begun, so he comes back as a spectator and not as a player.
    company.StartGame(winner, spectator);
    company.Press(loser, "retry", "circle_button");
    company.Play(winner, 4);
    company.AwaitAgreement({&winner, &spectator, &loser});
    company.Run(1);
    winner.Shot("online-second-game");
    loser.Shot("online-second-game-watched");
    // The one life is for the lost game. Watching the second game costs him nothing more.
    EXPECT_EQ(company.LivesLost(loser), 1);
    EXPECT_EQ(company.LivesLost(winner), 0);
    EXPECT_EQ(company.LivesLost(spectator), 0);
}

TEST_F(OnlineMatch, AStampFromSomebodyWhoHasJustLeftIsNeitherShownNorHeard) {
    auto [host, guest, spectator] = GameWithSpectator();
    company.Run(1);
    // The log of sounds uses the same name as the stamp's sprite. It counts what has been played
    // so far, so a test compares two readings.
    const auto heard = [](Player& member) {
        const nlohmann::json sounds = member.See()["sounds"];
        return std::count(sounds.begin(), sounds.end(), "icon_audience_0");
    };
    const auto heardBefore = heard(guest);

    // The guest learns of the stamp and of its sender's going in one frame, when his icon is still there.
    company.Freeze(guest);
    spectator.Do("tap sprite icon_audience_0\nrun 0.5");
    company.Kill(spectator);
    company.Run(2);
    // Shows that the stamp was really sent. Without this, silence on the guest's side could also
    // mean that there was nothing to hear.
    EXPECT_GT(heard(host), 0) << "the master heard it while its sender was there";
    company.Wake(guest);
    // Just long enough for the guest to work through what came while he was frozen: first the
    // stamp, then the news that its sender has gone.
    guest.Do("run 0.2");
    EXPECT_EQ(heard(guest), heardBefore);
    EXPECT_EQ(std::ranges::count(guest.Sprites(), "icon_audience_0"), 1) << "his own tile only";
}

TEST_F(OnlineMatch, AMemberWhoStaysAtTheResultIsSentAwayAfterHalfAMinute) {
    auto [winner, loser, spectator] = GameWithSpectator();

    // Frozen, the spectator cannot leave the result by himself, which is what the master is
    // waiting for.
    company.Freeze(spectator);
    company.Play(winner);
    company.AwaitText(winner, "勝利したので");
    // 20 seconds are fewer than the half minute allowed, so the master must still be at the
    // result. The wait for READY after it covers the rest.
    company.Run(20);
    EXPECT_EQ(StateOf(winner), "VIEW_RESULT") << "the master waits for the spectator";
    company.AwaitState(winner, "READY");
    // The spectator has been removed while he had no frames. He must run again before he can show
    // the message.
    company.Wake(spectator);
    company.AwaitText(spectator, "通信が切断されました");
    company.Run(0.5);
    spectator.Shot("online-sent-away");
}

TEST_F(OnlineMatch, ADrawSendsBothAwayAndCostsEachALife) {
    // Sixty squares of two characters each, in playing order. Together with the four discs that a
    // board starts with they fill its 64 squares.
    constexpr std::string_view DRAWN_GAME =
        "F5D6C7F3E3D3G2F4C6D7G4B7A8G3C8H1C4B8F2E1F1D8E8A7A6B6A5G1B5E2H2C3E6C5B4E7B3D2C1D1F8B1F7G6F6H3H6A3C2H7A2A4H8G7H5"
        "A1"
        "G8B2G5H4";
    Player& one = OpenRoom();
    Player& other = JoinRoom();
    company.StartGame(one, other);
    for (std::size_t at = 0; at < DRAWN_GAME.size(); at += 2) {
        // The record does not say who plays a square, so the mover is asked for each time; a pass
        // needs no entry either. At 0 the square is F5, at 2 it is D6.
        company.AwaitMover(one)->Do(fmt::format("square {}", DRAWN_GAME.substr(at, 2)));
    }
    // Nobody has won, so nobody keeps the room: both are offered "next", and both pay.
    for (Player* player : {&one, &other}) {
        company.Press(*player, "next", "circle_button");
        EXPECT_EQ(company.LivesLost(*player), 1);
    }
}

TEST_F(OnlineMatch, ATournamentWinnerGoesOnToTheNextOpponent) {
    Player& winner = SearchTournament();
    Player& loser = SearchTournament();
    company.StartGame(winner, loser);
    company.Play(winner, 2);
    // Comes while both seats are taken, so his search ends in a waiting room of his own. That is
    // the room the winner must find afterwards.
    Player& next = SearchTournament();
    company.AwaitText(next, "対戦相手を待っています");

    company.Play(winner);
    company.AwaitAgreement({&winner, &loser});
    AwaitLoss(loser, winner);
    // In a tournament the loser cannot stay to try again; "next" is his way back to the Request
    // scene.
    EXPECT_FALSE(loser.SeesSprite("circle_button_text_retry_jp"));
    company.Press(loser, "next", "circle_button");
    company.AwaitScene(loser, "Request");

    company.StartGame(winner, next);
    company.Play(winner, 2);
    company.AwaitAgreement({&winner, &next});
    EXPECT_EQ(company.LivesLost(loser), 1);
    EXPECT_EQ(company.LivesLost(winner), 0);
}

TEST_F(OnlineMatch, ATournamentWinnerPassesOverTheRoomOfSomebodyWhoBlocksHim) {
    Player& winner = SearchTournament();
    Player& loser = SearchTournament();
    company.StartGame(winner, loser);
    Player& blocker = SearchTournament();
    company.AwaitText(blocker, "対戦相手を待っています");
    // The blocker came third and the winner first, hence accounts 3 and 1. This is an ASSERT
    // because without the block the two would be free to meet, and the rest would test nothing.
    ASSERT_EQ(company.server.AccountOf(blocker, 3).Code("friend/block", {{"friendid", 1}}), 200);

    company.Play(winner);
    company.AwaitAgreement({&winner, &loser});
    AwaitLoss(loser, winner);
    // Time for a wrong pairing to happen and show itself. Both must still be waiting after it,
    // each in his own room.
    company.Run(3);
    winner.Shot("online-tournament-alone");
    EXPECT_TRUE(winner.SeesText("対戦相手を待っています")) << "in a room of his own";
    EXPECT_TRUE(blocker.SeesText("対戦相手を待っています"));
}

TEST_F(OnlineMatch, ASurnameInLatinLettersIsSaidAndABannedWordIsNot) {
    Player& host = SayPassword();
    Player& guest = SayPassword();
    company.StartGame(host, guest);

    guest.Do("tap object ChatField\ntype Shitty\nsubmit\nwait text 不適切な表現\nrun 0.5");
    guest.Shot("online-chat-banned-latin");
    // Lets the refusal go from the guest's screen. The loop below expects not to see that text,
    // and an old one would fail it.
    guest.Do("run 3");
    // The field keeps ten letters of the first: "Yamashita ".
    using Line = std::pair<std::string_view, std::string_view>;
    // Each line contains an English swear word inside an innocent one, as "shit" in "Yamashita".
    // "Matsushita" has exactly ten letters and "Bitchu da" nine, so both arrive uncut. Naming Line
    // in the first entry is enough, since it fixes the type of the whole list.
    for (const auto& [typed, shown] :
         {Line{"Yamashita desu", "Yamashita"}, {"Matsushita", "Matsushita"}, {"Bitchu da", "Bitchu da"}}) {
        guest.Do(fmt::format("tap object ChatField\ntype {}\nsubmit", typed));
        company.AwaitText(host, shown);
        // Checked after the host has received the line, so the guest's game has had time to refuse
        // it.
        EXPECT_FALSE(guest.SeesText("不適切な表現")) << typed;
        company.Run(0.5);
        // The first six letters differ for the three lines, giving "yamash", "matsus" and
        // "bitchu", so no picture overwrites another.
        host.Shot(fmt::format("online-chat-{}", ToLower(shown.substr(0, 6))));
        company.Run(3);
    }
    EXPECT_FALSE(host.SeesText("Shitty"));
}

TEST_F(OnlineMatch, APasswordRoomHasChatResignationAndARematch) {
    Player& host = SayPassword();
    Player& guest = SayPassword();
    company.StartGame(host, guest);
    company.Play(host, 3);

    guest.Do("tap object ChatField\ntype 死ね\nsubmit\nwait text 不適切な表現\nrun 3");
    guest.Do("tap object ChatField\ntype こんにちは\nsubmit");
    company.AwaitText(host, "こんにちは");
    company.Run(0.5);
    host.Shot("online-chat");
    guest.Shot("online-chat-own");
    host.Do("tap sprite icon_chat\nrun 1");
    host.Shot("online-chat-log");
    EXPECT_FALSE(host.SeesText("死ね"));
    // While the log is open there is a second field on the screen, the panel's own, and #1
    // addresses that one.
    host.Do("tap object ChatField #1\ntype またね\nsubmit\nrun 0.5");
    // The prompt stands in an empty field. Two of them mean that both fields are empty; text left
    // behind in the panel would leave one.
    EXPECT_EQ(std::ranges::count(host.Labels(), "キーボード"), 2) << "the panel's field is empty again";
    company.AwaitText(guest, "またね");

    // The same steps as Resign, taken one by one so that the question can be photographed before
    // it is answered.
    ChooseInMenu(guest, "GIVE UP");
    guest.Do("run 1");
    guest.Shot("online-give-up");
    company.Press(guest, "resign");
    company.AwaitText(host, "は投了しました。");
    company.Run(0.5);
    host.Shot("online-resigned");
    AwaitLoss(guest, host);
    EXPECT_EQ(company.LivesLost(guest), 1);

    // This time the master loses, and finds the room gone when he wants to try again.
    company.Press(guest, "retry", "circle_button");
    // The guest has pressed retry and sits in the room again, so the same two can begin a second
    // game.
    company.StartGame(host, guest);
    // Leaves the move with the guest, so the host can open the picker and answer questions while
    // no move is expected of him.
    company.PlayUntilTurnOf(guest, host);
    host.Do("tap object GameBottomStampObject #2\nrun 1");
    host.Shot("online-picker");
    host.Do("tap sprite vo_16_01\nrun 0.5");
    host.Shot("online-stamps-cooling");
    company.Await("the stamp", [&] { return guest.SeesSprite("vo_16_01"); });

    // Stamps and chat go off and on together, each time after a question.
    host.Do("tap sprite icon_audience_3_2\nrun 1");
    host.Shot("online-stamps-off-question");
    host.Do("tap sprite button_text_yes_jp\nrun 1");
    host.Shot("online-stamps-off");
    EXPECT_TRUE(host.SeesText("入力できません"));
    host.Do("tap sprite icon_on\nrun 0.5\ntap sprite button_text_yes_jp\nrun 1");
    EXPECT_FALSE(host.SeesText("入力できません"));
    Resign(host);
    AwaitLoss(host, guest);
    // The first press asks to leave, the second confirms it after the question has had time to
    // open.
    company.Press(guest, "leave");
    guest.Do("run 1");
    company.Press(guest, "leave");
    company.AwaitScene(guest, "Request");
    company.Press(host, "retry", "circle_button");
    company.AwaitText(host, "部屋がなくなっているため");
    company.AwaitScene(host, "Request");
    // The guest resigned the first game and the host the second, so each has paid once. The failed
    // retry adds nothing.
    EXPECT_EQ(company.LivesLost(host), 1);
    EXPECT_EQ(company.LivesLost(guest), 1);
}

TEST_F(OnlineMatch, AWinnerWhoClosesTheGameOnHisResultKeepsHisWinAndHasNothingToResume) {
    Player& loser = SayPassword();
    Player& winner = SayPassword();
    company.StartGame(loser, winner);
    company.Play(winner, 4);
    Resign(loser);
    CloseOnResult(winner, "対戦相手が投了しました。");

    // The winner arrived second, so his is account 2.
    server::ApiPlayer account = company.server.AccountOf(winner, 2);
    // Awaited before the restart, so the win is known to come from the closed game and not from
    // anything the new start sends.
    EXPECT_EQ(AwaitPasswordTally(account, "win"), 1);
    winner.Restart(company.server.Title());
    // The question whether to resume a game, which no tap on a message passes, would keep him from the menu.
    ReachMenu(winner);
    // Asked again after the restart: a win sent twice would make it 2.
    EXPECT_EQ(AwaitPasswordTally(account, "win"), 1);
    // Read directly, because AwaitPasswordTally would spend all of its five seconds waiting for a
    // count that is meant to stay 0.
    EXPECT_EQ(account.Boot()["game_record"]["password"]["lose"], 0);
    EXPECT_EQ(company.LivesLost(winner), 0);
}

TEST_F(OnlineMatch, ALoserWhoClosesTheGameOnHisResultIsCountedOnceAndHasNothingToResume) {
    Player& winner = SayPassword();
    Player& loser = SayPassword();
    company.StartGame(winner, loser);
    company.Play(winner);
    CloseOnResult(loser, "勝利しないと");

    server::ApiPlayer account = company.server.AccountOf(loser, 2);
    EXPECT_EQ(AwaitPasswordTally(account, "lose"), 1);
    loser.Restart(company.server.Title());
    ReachMenu(loser);
    // The loss was counted before the restart. One game played in all shows that starting again
    // has not counted it a second time.
    EXPECT_EQ(AwaitPasswordTally(account, "play"), 1);
}

TEST_F(OnlineMatch, SevenWhoKnowOnePasswordFillItsRoom) {
    // A braced list is evaluated from left to right, so members[0] opens the room and members[1]
    // finds it.
    std::vector<Player*> members{&SayPassword(), &SayPassword()};
    company.StartGame(*members[0], *members[1]);
    company.Play(*members[0], 2);
    while (members.size() < 7) {
        members.push_back(&SayPassword());
        // Each newcomer must be watching the game before the next one comes, so five arrive one
        // after another into a running game.
        company.AwaitState(*members.back(), "PLAYER_WAIT");
    }
    company.Play(*members[0], 4);
    company.AwaitAgreement(members);
    members.back()->Shot("online-password-seven");
}

TEST_F(OnlineMatch, AKilledMasterTakesHisSeatBackInTimeAndLosesItAfterwards) {
    Player& master = OpenRoom();
    Player& other = JoinRoom();
    company.StartGame(master, other);
    company.Play(other, 4);
    company.PlayUntilTurnOf(master, other);

    company.Kill(master);
    // Five seconds are well within the time for which the seat is kept; the 25 seconds further
    // down are the other side of the same rule.
    company.Run(5);
    company.Revive(master);
    company.AwaitText(master, "再接続に成功しました");
    master.Shot("reconnect-success");
    company.AwaitState(master, "PLAYER_WAIT");
    company.Play(other, 4);
    company.AwaitAgreement({&master, &other});
    master.Shot("online-returned");

    // It must be the master's turn when he goes. The unchanged record then shows that nobody has
    // moved in his place.
    company.PlayUntilTurnOf(master, other);
    const std::string before = RecordOf(other);
    company.Kill(master);
    company.Run(25);
    EXPECT_EQ(RecordOf(other), before) << "the seat is kept for the time of a move";
    // The other can only move again if the game goes on without the master, so this also waits for
    // the computer to take over.
    company.Play(other, 1);

    // Each now finishes against a computer of his own.
    company.Revive(master);
    company.AwaitText(master, "代わりにコンピュータが対戦します");
    master.Shot("reconnect-stand-in");
    master.Do(TAP_MESSAGE);
    company.AwaitState(master, "PLAYER_WAIT");
    // The master picks up at the position he left. The move that the other has made since belongs
    // to the other's game only.
    EXPECT_EQ(RecordOf(master), before);
    company.Run(1);
    master.Shot("online-against-stand-in");
    company.Play(other);
    // The condition also does the work: at each look it plays the master's move if it is his turn
    // and taps away a pass message, which would otherwise hold up the game. He plays to lose,
    // which gives the lost life expected below.
    company.Await("both games to end", [&] {
        if (master.See().value("turn", false)) PlayMove(master, Aim::LOSE);
        if (master.SeesText("パスとなります")) master.Do(TAP_MESSAGE);
        return master.SeesSprite("circle_button_text_log_jp");
    });
    company.AwaitText(other, "対戦相手を待っています");
    EXPECT_EQ(company.LivesLost(master), 1);
    EXPECT_EQ(company.LivesLost(other), 0);
}

TEST_F(OnlineMatch, AReturnThatFindsNoServiceMayBeTriedAgain) {
    Player& master = OpenRoom();
    Player& other = JoinRoom();
    company.StartGame(master, other);
    company.Play(other, 4);
    company.Kill(master);
    company.Freeze(other);
    company.Revive(master);
    // Stopped only after the revival, so the game has already begun to reconnect when the service
    // goes away.
    company.server.Stop();
    company.Run(1);
    master.Shot("reconnect-wait");

    company.AwaitText(master, "通信でエラーが発生したため");
    company.Run(0.5);
    master.Shot("reconnect-error");
    EXPECT_TRUE(master.SeesSprite("button_text_title_jp"));
    company.server.Start();
    // The same button is pressed on the same screen; the one thing that has changed is that the
    // service runs again.
    company.Press(master, "reconnect");
    // The room went with the service, so the computer takes the other's place.
    company.AwaitText(master, "代わりにコンピュータが対戦します");
    master.Do(TAP_MESSAGE);
    company.AwaitState(master, "PLAYER_WAIT");
}

TEST_F(OnlineMatch, FriendsChooseTheComputerForAKilledMasterWhoThenComesBack) {
    const std::vector<Player*> friends = ArriveAsFriends(3);
    Player& master = OpenFriendRoom(*friends[0]);
    Player& other = JoinListedRoom(*friends[1]);
    Player& spectator = JoinListedRoom(*friends[2]);
    company.StartGame(master, other);
    company.Play(other, 4);
    // It is the other's own turn when the master goes, so a countdown that went on would show as a
    // move in his record.
    company.PlayUntilTurnOf(other, other);

    company.Kill(master);
    company.AwaitText(spectator, "再接続中です");
    company.Run(5);
    other.Shot("online-waiting");
    spectator.Shot("online-waiting-watched");
    const std::string before = RecordOf(other);
    company.Press(other, "reconnect");
    company.Run(1);
    other.Shot("online-reconnecting");
    // With the 5 seconds and the 1 second before, 45 seconds pass on the other's turn.
    company.Run(39);
    EXPECT_EQ(RecordOf(other), before) << "his countdown stands still";
    company.Press(other, "cancel");
    company.AwaitText(other, "お相手しましょうか");
    company.Run(1);
    other.Shot("online-waiting-choice");
    company.Press(other, "VS_NPC");
    company.AwaitText(spectator, "通信が切れてしまいました");
    company.Play(other, 2);

    // The title does not offer a friend room's game.
    master.Restart({"--server", company.server.Title().back(), "--scene", "Reconnect"});
    company.Wake(master);
    company.AwaitText(other, "対戦相手が復帰しました");
    company.AwaitText(spectator, "プレイヤーが復帰しました");
    company.PlayUntilTurnOf(master, other);
    company.Play(other, 3);
    company.AwaitAgreement({&other, &master, &spectator});
    // The master's record must begin with the moves made before he went; those played against the
    // computer since then follow them.
    EXPECT_THAT(RecordOf(master), StartsWith(before));
    master.Shot("online-friend");

    // Now the spectator is the master, and it is his computer that is asked for.
    company.Kill(other);
    company.Press(master, "VS_NPC");
    company.Play(master, 2);
    company.AwaitAgreement({&master, &spectator});

    // He resigns and is gone before the master hears of it: with both players gone, his resignation is not taken.
    company.Freeze(spectator);
    Resign(master);
    company.AwaitText(master, "投了しました");
    company.Kill(master);
    std::this_thread::sleep_for(std::chrono::seconds(2));  // for the service to see him go
    company.Wake(spectator);
    company.AwaitText(spectator, "両対戦者が退室したため");
    EXPECT_FALSE(spectator.SeesText("は投了しました"));
    company.AwaitText(spectator, "対戦相手を待っています");
}

TEST_F(OnlineMatch, WhoResignsToTheComputerLeavesNoSeatToTheOneWhoHasGone) {
    Player& master = company.Arrive("ONLINE_FRIEND");
    Player& other = company.Arrive("ONLINE_FRIEND");
    Player& spectator = company.Arrive("ONLINE_FRIEND");
    server::ApiPlayer account = company.server.AccountOf(master, 1);
    // Numbered by arrival: the master is 1, the other 2 and the spectator 3. Both become friends
    // of the master, and the restart below lets the lobby see it.
    server::ApiPlayer friends[]{company.server.AccountOf(other, 2), company.server.AccountOf(spectator, 3)};
    for (server::ApiPlayer& each : friends) MakeFriends(account, each);
    for (Player* player : {&master, &other, &spectator}) player->Restart(company.server.Lobby("ONLINE_FRIEND"));
    master.Do("tap object CommonNGUIButtonDeco\ntap sprite button_text_start_jp\nrun 1");
    master.Do("tap sprite button_text_decide_jp\nwait scene Game");
    for (Player* player : {&other, &spectator}) {
        company.Press(*player, "join");
        Enter(*player);
    }
    company.StartGame(master, other);
    company.Play(master, 2);

    company.Kill(other);
    company.Press(master, "VS_NPC");
    company.AwaitText(spectator, "通信が切れてしまいました");
    Resign(master);
    company.AwaitText(spectator, "は投了しました。");
    // AwaitLoss would not do here, because it also waits for the winner to be READY, and he has
    // been killed.
    company.Await("the loser's buttons", [&] { return master.SeesSprite("circle_button_text_log_jp"); });
    // The winner has gone for good, and the spectator now waits for a player of his own.
    company.AwaitText(spectator, "対戦相手を待っています");
}

TEST_F(OnlineMatch, WhoComesBackAsTheGameIsResignedIsToldThatItIsOver) {
    Player& host = SayPassword();
    Player& guest = SayPassword();
    company.StartGame(host, guest);
    company.Play(host, 3);
    // Puts the turn with the host, who stays, before the guest is killed.
    company.PlayUntilTurnOf(host, host);
    company.Kill(guest);
    company.Press(host, "VS_NPC");
    company.AwaitText(host, "通信が切れてしまいました");

    // He is let back, and reaches the game; the host, who runs before him, has not yet seen him there.
    guest.Restart({"--server", company.server.Title().back(), "--scene", "Reconnect"});
    company.Wake(guest);
    company.AwaitScene(guest, "Game");
    company.Freeze(guest);
    // Both stand still, and then the guest alone is given two seconds. He is in the game by then,
    // while the host has had no frame in which to notice it.
    company.Freeze(host);
    guest.Do("run 2");
    company.Wake(host);
    company.Run(3);
    Resign(host);
    company.AwaitText(host, "投了しました");
    company.Wake(guest);
    company.AwaitText(guest, "対戦は終了しました");
    company.Run(3);
    guest.Shot("online-back-too-late");
    EXPECT_THAT(RecordOf(guest), testing::IsEmpty()) << "he has begun the game that is over";
    EXPECT_TRUE(guest.SeesText("対戦は終了しました")) << "it waits for his tap";
    const nlohmann::json sounds = guest.See()["sounds"];
    // The sound that goes with the message has been played once, although several seconds have
    // passed since it appeared.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_othello_decide2_6"), 1) << "he is told once";
    guest.Do(TAP_MESSAGE);
    company.AwaitScene(guest, "Request");
}

TEST_F(OnlineMatch, WhoLeavesByTheMenuPaysAndIsReplacedAtOnce) {
    Player& leaver = OpenRoom();
    Player& other = JoinRoom();
    company.StartGame(leaver, other);
    company.PlayUntilTurnOf(leaver, other);

    // The steps of ChooseInMenu and the question after it, taken one by one for the pictures.
    leaver.Do("tap object GameMenuButton\nrun 1");
    leaver.Shot("online-menu");
    TapRow(leaver, "LEAVE");
    leaver.Do("run 1");
    leaver.Shot("online-leave");
    company.Press(leaver, "leave");
    company.AwaitScene(leaver, "Request");
    company.Run(10);
    // It was the leaver's turn when he left. The turn can only have come to the other because the
    // computer has moved in his place.
    EXPECT_TRUE(other.See()["turn"]);
    EXPECT_EQ(company.LivesLost(leaver), 1);

    // When he comes again, the computer does not move for him.
    company.Play(other);
    company.AwaitText(other, "対戦相手を待っています");
    // His game offers the room to a search again in the frames after its ready screen opens; a search that came
    // before would open a room of its own.
    company.Run(1);
    leaver.Restart(company.server.Lobby("ONLINE_RANKING"));
    Enter(leaver);
    company.StartGame(leaver, other);
    company.PlayUntilTurnOf(leaver, other);
    const std::string before = RecordOf(leaver);
    // The counterpart of the 10 seconds above: the leaver is present this time, so his turn must
    // stay open.
    company.Run(10);
    EXPECT_EQ(RecordOf(other), before);
    EXPECT_EQ(company.LivesLost(other), 0);
}

TEST_F(OnlineMatch, AGameGoesOnAgainstTheComputerAfterTheServerHasStopped) {
    Player& one = OpenRoom();
    Player& other = JoinRoom();
    company.StartGame(one, other);
    company.Play(one, 5);
    company.AwaitAgreement({&one, &other});
    const std::string before = RecordOf(one);

    company.server.Stop();
    company.AwaitText(one, "通信が切断されました");
    // With the connection gone, 40 seconds pass and the record stays as it was: the game waits for
    // an answer to its question.
    company.Run(40);
    one.Shot("online-disconnected");
    EXPECT_EQ(RecordOf(one), before);
    // Pressed once while the server is still stopped, to see the error, and once more after it has
    // started.
    company.Press(one, "reconnect");
    company.AwaitText(one, "通信でエラーが発生したため");

    company.server.Start();
    company.Press(one, "reconnect");
    company.AwaitText(one, "代わりにコンピュータが対戦します");
    one.Do(TAP_MESSAGE);
    company.Play(one);
    // The game that the computer finishes is the one that was broken off, so its record begins
    // with the old moves.
    EXPECT_THAT(RecordOf(one), StartsWith(before));
    company.AwaitText(one, "対戦相手を待っています");

    // What was left of that game must not make the next one count.
    company.Press(one, "ready");
    company.Play(one, 1);
    ChooseInMenu(one, "LEAVE");
    company.Press(one, "leave");
    company.AwaitScene(one, "Request");
    EXPECT_EQ(company.LivesLost(one), 0);
}

/// The calls "OnReceiveRPC" + `name` that a bare client has heard so far, aimed at `target` by their first argument.
std::vector<RemoteCall> Heard(RealtimePeer& peer, std::string_view name, const RealtimeValue& target) {
    std::vector<RemoteCall> heard;
    for (const RemoteCall& call : peer.CatchUp().calls) {
        if (call.name == fmt::format("OnReceiveRPC{}", name) && call.arguments.front() == target) heard.push_back(call);
    }
    return heard;
}

TEST_F(OnlineMatch, AHostileMemberCanNeitherMoveNorEndTheGame) {
    Player& one = OpenRoom();
    Player& other = JoinRoom();
    company.AwaitText(one, "準備が良ければ");
    // The third account, after the two players. He joins before the game starts, when both seats
    // are already taken.
    const auto hostile = company.server.Connect(company.server.NewAccount("Hostile"), "RES_DefaultLobby_");
    hostile->Await([&] { return !hostile->listed.empty(); });
    ASSERT_EQ(hostile->Join(hostile->listed.back().name), std::nullopt);
    company.StartGame(one, other);
    company.Play(one, 2);

    // He learns the game's id as any spectator does.
    hostile->CatchUp();
    // Finds the first move he has heard; its first argument is the game's id, which the forged
    // calls below need in order to name the right game.
    const auto move = std::ranges::find(hostile->calls, "OnReceiveRPCMovable", &RemoteCall::name);
    ASSERT_NE(move, hostile->calls.end());
    const RealtimeValue game = move->arguments.front();
    const std::string before = RecordOf(one);
    const auto call = [&](const char* name, RemoteArguments arguments) {
        hostile->client.Call(CallTarget::OTHERS, std::string("OnReceiveRPC") + name, std::move(arguments));
    };

    for (const int role : {4, 5, 1, 99}) {
        // Claims the user id of player 1 together with a different role each time. Key 3 gets a
        // text and key 4 a negative number, where Cheat::Present sends whole numbers from 0 up.
        hostile->client.SetLocalProperties({{"0", std::string("1")}, {"2", role}, {"3", std::string("x")}, {"4", -7}});
        for (const std::string square : {"C3", "C4", "C5", "D3", "D6", "E3", "E6", "F4", "F5", "F6"}) {
            call("Movable", {game, 2, *Squares::ParseMoveCode(square)});
        }
        // Users 1 and 2 are the two players, and 3 is himself.
        for (const std::string user : {"1", "2", "3"}) {
            call("GiveUp", {game, user});
            call("LeaveRoom", {user});
            call("SetLeaveState", {user, 2});
            call("RequestCanGameBack", {user, game});
            call("PushStamp", {user, role});
        }
        call("ForceEndRoundScene", {std::string("end")});
        call("ChangePlayerState", {1, 3});
        call("ProgressGameData", {2, std::string("AAAA")});
        call("RequestStartData", {});
        call("RequestProgressGameData", {});
        hostile->CatchUp();
        // The players need frames in which to receive the calls; without them the unchanged
        // records below would prove nothing.
        company.Run(2);
    }
    EXPECT_EQ(RecordOf(one), before);
    EXPECT_EQ(RecordOf(other), before);
    // Asked four times, the master answers once; and the start of a game is for none but its two players.
    const int actor = hostile->client.localMember().actorNumber;
    EXPECT_EQ(Heard(*hostile, "ProgressGameData", actor).size(), 1u);
    EXPECT_EQ(Heard(*hostile, "SendCanGameBack", std::string("3")).size(), 1u);
    EXPECT_EQ(Heard(*hostile, "SendGameStartData", actor).size(), 0u);
    // The game must not only be unchanged but still playable to both after all those calls.
    company.Play(one, 4);
    company.AwaitAgreement({&one, &other});
}

/// The game's id and its first player, from the start data that the master sends a player.
std::pair<std::string, std::string> ReadStartData(const RemoteCall& call) {
    const Bytes bytes = DecodeBase64(std::get<std::string>(call.arguments.at(1))).value();
    std::vector<std::string> texts;
    for (std::size_t at = 0; at < bytes.size(); at += 1 + bytes[at])
        texts.emplace_back(reinterpret_cast<const char*>(&bytes[at + 1]), bytes[at]);
    return {texts.at(0), texts.at(1)};
}

/// A modified game in the second seat of the host's free room, taken as any opponent takes it. It keeps the game's
/// board itself.
class Cheat {
public:
    // The host must be alone in his room. The steps follow the protocol and cannot change places:
    // join, await the master's answer that grants the seat, let the host get ready, and ask for
    // the start data once the host is in the game. Only then are `game` and `first` known.
    Cheat(Company& company, Player& host)
        : account(company.server.NewAccount("Cheat")), peer(company.server.Connect(account, "RES_DefaultLobby_")) {
        company.AwaitText(host, "対戦相手を待っています");
        peer->Await([&] { return !peer->listed.empty(); });
        // Join returns a value when it fails. A constructor cannot use ASSERT_*, which returns
        // from its function, so it throws to end the test.
        if (peer->Join(peer->listed.back().name)) throw std::runtime_error("the cheat found no seat");
        Present(1, 0);
        company.Await("a seat", [&] { return !Heard(*peer, "ChangePlayerState", actor()).empty(); });
        company.Press(host, "ready");
        Present(5, 5);
        company.AwaitState(host, "PLAYER_WAIT");
        peer->client.Call(CallTarget::MASTER, "OnReceiveRPCRequestStartData");
        company.Await("the start", [&] { return !Heard(*peer, "SendGameStartData", actor()).empty(); });
        std::tie(game, first) = ReadStartData(Heard(*peer, "SendGameStartData", actor()).front());
        board.InitBoardData(true);
    }

    int actor() const { return peer->client.localMember().actorNumber; }
    std::string userId() const { return std::to_string(account.id); }
    bool PlaysFirst() const { return first == userId(); }

    /// Sends `grid` as the move that follows the position `before`, whatever the host's board shows.
    void Send(const Board& before, int grid) {
        peer->client.Call(CallTarget::OTHERS, "OnReceiveRPCMovable", {game, before.turns, grid});
    }
    /// The host's first legal square, played on the host's device.
    void AnswerAsHost(Player& host) {
        ASSERT_TRUE(AwaitMove(host));
        const int square = board.GetCanMovableList().front();
        host.Do("square " + Board::MoveCode(square));
        board.Movable(square);
    }

    // Must stay above `peer`: members are initialised in the order of their declaration, and the
    // connection is made with this account.
    const server::ApiPlayer account;
    const std::unique_ptr<RealtimePeer> peer;
    std::string game;
    std::string first;
    Board board;

private:
    // Sets all five properties together, the role under key 2 and the screen under key 3.
    void Present(int role, int screen) {
        peer->client.SetLocalProperties(
            {{"0", userId()}, {"1", std::string("Cheat")}, {"2", role}, {"3", screen}, {"4", 0}});
    }
};

TEST_F(OnlineMatch, AnOpponentWhoMovesOutOfTurnMovesForNobody) {
    Player& host = OpenRoom();
    Cheat cheat(company, host);
    // Brings both cases to the same point, the host's turn: if the cheat begins, he first plays
    // one proper move; if not, the host is on turn already. Send comes before Movable because it
    // needs the position before the move.
    if (cheat.PlaysFirst()) {
        cheat.Send(cheat.board, cheat.board.GetCanMovableList().front());
        cheat.board.Movable(cheat.board.GetCanMovableList().front());
    }
    Player& spectator = JoinRoom();
    company.AwaitState(spectator, "PLAYER_WAIT");
    company.AwaitAgreement({&host, &spectator});
    const std::string before = RecordOf(host);
    // The host's turn, taken by the other.
    cheat.Send(cheat.board, cheat.board.GetCanMovableList().front());
    company.Run(3);
    EXPECT_EQ(RecordOf(spectator), before);
    EXPECT_EQ(RecordOf(host), before);
}

TEST_F(OnlineMatch, AMoveThatArrivesBeforeItsTurnWaitsForIt) {
    Player& host = OpenRoom();
    Cheat cheat(company, host);
    // If the host begins, he plays one move, so that in either case the cheat is on turn.
    if (!cheat.PlaysFirst()) cheat.AnswerAsHost(host);
    // His next move goes out first, made for the square that the host is going to play.
    Board board = cheat.board;
    // `now` is the cheat's move for this turn. The copied board plays it and then the host's
    // reply, chosen as the first legal square just as AnswerAsHost will choose it, which gives the
    // position for the early move.
    const int now = board.GetCanMovableList().front();
    board.Movable(now);
    const Board afterNow = board;
    board.Movable(board.GetCanMovableList().front());
    // The later move goes out before the present one, two turns ahead of the host's board.
    cheat.Send(board, board.GetCanMovableList().front());
    cheat.Send(cheat.board, now);
    cheat.board.Movable(now);

    ASSERT_TRUE(AwaitMove(host));
    // The host has taken the present move and nothing more; the early one has not been applied.
    EXPECT_EQ(RecordOf(host), afterNow.CreateRecordData());
    cheat.AnswerAsHost(host);
    // Nothing is sent here: the cheat's board only catches up with the move sent earlier. The
    // host's record can match it only if his game kept that move and played it after his reply.
    cheat.board.Movable(cheat.board.GetCanMovableList().front());
    ASSERT_TRUE(AwaitMove(host));
    EXPECT_EQ(RecordOf(host), cheat.board.CreateRecordData());
}

TEST_F(OnlineMatch, AmongFriendsTheMastersWordThatAPlayerIsBackIsShownThoughHisGoingWasNot) {
    Player& master = company.Arrive("ONLINE_FRIEND");
    Player& other = company.Arrive("ONLINE_FRIEND");
    Player& spectator = company.Arrive("ONLINE_FRIEND");
    server::ApiPlayer account = company.server.AccountOf(master, 1);
    server::ApiPlayer friends[]{company.server.AccountOf(other, 2), company.server.AccountOf(spectator, 3),
                                company.server.NewAccount("Heir")};
    for (server::ApiPlayer& each : friends) MakeFriends(account, each);
    for (Player* player : {&master, &other, &spectator}) player->Restart(company.server.Lobby("ONLINE_FRIEND"));
    OpenFriendRoom(master);
    // A bare client comes second, so that he is the master once the first has gone.
    const auto heir = company.server.Connect(friends[2], "RES_FriendLobby_");
    heir->Await([&] { return !heir->listed.empty(); });
    ASSERT_EQ(heir->Join(heir->listed.back().name), std::nullopt);
    JoinListedRoom(other);
    JoinListedRoom(spectator);
    company.StartGame(master, other);
    company.Play(other, 2);

    company.Kill(master);
    std::this_thread::sleep_for(std::chrono::seconds(2));  // for the service to see him go
    company.Run(2);
    // The heir has no game and has announced nothing, so neither player has been told anything
    // about a return yet.
    EXPECT_FALSE(other.SeesText("対戦相手が復帰しました"));
    EXPECT_FALSE(spectator.SeesText("プレイヤーが復帰しました"));
    // The new master's word, which names the first master's account and gives 0 as his leave
    // state.
    heir->client.Call(CallTarget::OTHERS, "OnReceiveRPCSetLeaveState", {std::to_string(account.id), 0});
    company.AwaitText(other, "対戦相手が復帰しました");
    company.AwaitText(spectator, "プレイヤーが復帰しました");
}

// Used for the expected result and for the one read from a screen, so that the two can be compared
// as text: 40 and 24 give "black 40, white 24, black wins".
std::string ResultOf(std::int64_t black, std::int64_t white) {
    return fmt::format("black {}, white {}, {} wins", black, white, black > white ? "black" : "white");
}

/// The result as its plates show it. A player's own plate is the left one; a spectator sees black on the left. The
/// winner's flag stands over the plate with more discs, whichever colour that is.
std::string ResultShownTo(Player& member, bool plays) {
    const nlohmann::json sight = member.See();
    // Goes by the centre of the rectangle: x 100 and width 80 give 140, which is left of the
    // middle at 320.
    const auto onLeft = [](const nlohmann::json& thing) {
        const std::vector<int> rect = thing["rect"];
        return rect[0] + rect[2] / 2 < 320;
    };
    // For a spectator the first half is already true, so his match data is not read.
    const bool blackOnLeft = !plays || sight["match"]["playsBlack"].get<bool>();
    bool winnerOnLeft = false;
    for (const nlohmann::json& sprite : sight["sprites"]) {
        if (sprite["name"] == "result_flag_text_winner") winnerOnLeft = onLeft(sprite);
    }
    std::int64_t left = -1, right = -1;
    for (const nlohmann::json& label : sight["labels"]) {
        // Labels that are not numbers are passed over. A side without a number keeps its -1, which
        // then shows up in the failed comparison.
        if (const auto count = ParseInt(label["text"].get<std::string>())) (onLeft(label) ? left : right) = *count;
    }
    // Taken before the swap, since the flag is also known by its side of the screen and not by
    // colour.
    const bool leftWins = left > right;
    if (!blackOnLeft) std::swap(left, right);
    const std::string result = ResultOf(left, right);
    // The added words make the result differ from the expected one, so a misplaced flag fails the
    // test and says why.
    return winnerOnLeft == leftWins ? result : result + " (the flag says otherwise)";
}

// NameOf uses these values as indexes into its names, so the two lists must keep the same order.
enum class RoomKind { FREE, RANKED, PASSWORD, FRIEND };

// `members` counts everybody in the room, the two players included.
struct Crowd {
    RoomKind kind;
    int members;
};

/// Two play a whole game in a room that the others fill as players do: half of them before it starts, and the rest
/// while it runs.
class CrowdedRoom : public OnlineMatch, public testing::WithParamInterface<Crowd> {
protected:
    /// The next member, who opens the room, finds it, or watches it. Spectators of a tournament room come by the free
    /// lobby's list, since a search meets nobody but one opponent.
    Player& Come() {
        // The number of those who have come already decides the part of the next one: 0 opens the
        // room, 1 takes the second seat, and later ones watch.
        const int place = static_cast<int>(members.size());
        switch (GetParam().kind) {
        case RoomKind::FREE: return place == 0 ? OpenRoom() : JoinRoom();
        case RoomKind::RANKED: return place < 2 ? SearchTournament() : JoinRoom();
        case RoomKind::PASSWORD: return SayPassword();
        case RoomKind::FRIEND: return place == 0 ? OpenFriendRoom(*friends[0]) : JoinListedRoom(*friends[place]);
        }
        throw std::logic_error("no such room");
    }

    // Come runs before its result is added, so it counts the earlier members only. The method
    // carries on from where it stopped and does nothing if enough have come.
    void ComeUntil(int count) {
        while (static_cast<int>(members.size()) < count) members.push_back(&Come());
    }

    // Filled for friend rooms alone. Come picks from it by place, so it must hold as many players
    // as the room is to have.
    std::vector<Player*> friends;
    std::vector<Player*> members;
};

TEST_P(CrowdedRoom, EveryMemberSeesTheWholeGameAndItsResult) {
    const int size = GetParam().members;
    // Friends must all be in the lobby before the first of them opens the room.
    if (GetParam().kind == RoomKind::FRIEND) friends = ArriveAsFriends(size);
    ComeUntil(2);
    Player& host = *members[0];
    Player& guest = *members[1];
    // Both seats must be taken and ready before others come, or one of the spectators might be
    // given a seat.
    company.AwaitText(host, "準備が良ければ");
    company.AwaitText(guest, "準備が良ければ");
    // For 3 members this is 2 + 1, so everybody is there; for 7 it is 2 + 3, which leaves two to
    // come during the game.
    ComeUntil(2 + (size - 1) / 2);
    company.StartGame(host, guest);
    // AwaitMover gives no player once the game is over, and that ends the loop.
    for (int moves = 0; Player* mover = company.AwaitMover(host); ++moves) {
        ASSERT_TRUE(mover == &host || mover == &guest) << "a spectator is offered a move";
        PlayMove(*mover, mover == &host ? Aim::WIN : Aim::LOSE);
        // `moves` starts at 0 and is compared after the move, so the rest come in after the fifth
        // move.
        if (moves == 4) ComeUntil(size);
    }
    ASSERT_EQ(static_cast<int>(members.size()), size) << "the game ended before the last came";
    company.AwaitAgreement(members);

    const std::string board = host.See()["board"];
    const std::string expected = ResultOf(std::ranges::count(board, 'X'), std::ranges::count(board, 'O'));
    std::map<Player*, std::string> seen;
    // Members may reach their results at different times. Each is read once, when his flag first
    // appears, and kept until all have been seen.
    company.Await("every member's result", [&] {
        for (Player* member : members) {
            if (!seen.contains(member) && member->SeesSprite("result_flag_text_winner")) {
                seen[member] = ResultShownTo(*member, member == &host || member == &guest);
            }
        }
        return seen.size() == members.size();
    });
    for (const auto& [member, result] : seen) {
        // The distance from the start plus 1 gives the member's place in order of arrival, so 1 is
        // the host.
        EXPECT_EQ(result, expected) << "member " << std::ranges::find(members, member) - members.begin() + 1;
    }
}

// GoogleTest wants names that are unique and made of letters, digits or underscores; kind and size
// together give "Free3" or "Friend7".
std::string NameOf(const testing::TestParamInfo<Crowd>& info) {
    constexpr std::array<const char*, 4> KINDS{"Free", "Ranked", "Password", "Friend"};
    return fmt::format("{}{}", KINDS.at(static_cast<int>(info.param.kind)), info.param.members);
}

// Four kinds in two sizes make eight runs. With 3 members the only spectator comes before the
// start; with 7 some come before it and some during the game.
INSTANTIATE_TEST_SUITE_P(Of, CrowdedRoom,
                         testing::Values(Crowd{RoomKind::FREE, 3}, Crowd{RoomKind::FREE, 7}, Crowd{RoomKind::RANKED, 3},
                                         Crowd{RoomKind::RANKED, 7}, Crowd{RoomKind::PASSWORD, 3},
                                         Crowd{RoomKind::PASSWORD, 7}, Crowd{RoomKind::FRIEND, 3},
                                         Crowd{RoomKind::FRIEND, 7}),
                         NameOf);

}  // namespace
}  // namespace luminar
