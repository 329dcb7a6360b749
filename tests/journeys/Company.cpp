/*
 * Keeps the games of several players in step by running each for a short moment in turn until some
 * condition holds. Await is the core: the waits for a text, a state, a scene or a mover hand it a
 * condition, and it calls Run between two checks. Run advances the players in `running`, so a
 * frozen or killed one is left out until Wake puts him back. `players` keeps the order of arrival,
 * which LivesLost turns into the server's user numbers.
 */
#include "tests/journeys/Company.h"

#include "tests/journeys/Steps.h"

namespace luminar {

namespace {

/// In seconds of game time.
constexpr double MOMENT = 0.3;
constexpr double PATIENCE = 120;

// A sight without a match gives an empty object, so the callers' own defaults apply instead of an
// exception.
nlohmann::json MatchOf(const nlohmann::json& sight) {
    return sight.value("match", nlohmann::json::object());
}

int LivesOf(server::ApiPlayer account) {
    return account.Boot()["life_data"]["life_current"];
}

}  // namespace

std::string StateOf(Player& player) {
    return MatchOf(player.See()).value("state", "");
}

std::string RecordOf(Player& player) {
    return MatchOf(player.See()).value("record", "");
}

Player& Company::Arrive(const std::string& mode) {
    // The size is taken before the player is added, so the first gets seed 1 and the second seed
    // 2. A deque does not move its elements when it grows at the end, which keeps the returned
    // reference and the pointers in `running` valid.
    Player& player = players.emplace_back(server.Lobby(mode, {"--seed", std::to_string(players.size() + 1)}));
    EnterLobby(player);
    Wake(player);
    if (players.size() == 1) fullLives = LivesOf(server.AccountOf(player, 1));
    return player;
}

// Freezing comes first, or the next Run would send commands to a game that is gone. The errors are
// read while the game can still answer.
void Company::Kill(Player& player) {
    Freeze(player);
    EXPECT_THAT(player.See()["errors"], testing::IsEmpty());
    player.Kill();
}

// Expects a player who is out of `running`, as Kill leaves him. The others stand still while he
// starts, and Wake comes last.
void Company::Revive(Player& player) {
    player.Restart(server.Title());
    player.Do("wait scene Title\ntap object GameStart\nwait sprite button_text_resume_jp\nrun 0.5");
    player.Shot("interrupted-online");
    player.Do("tap sprite button_text_resume_jp\nwait scene Reconnect");
    Wake(player);
}

void Company::Run(double seconds) {
    // Rounds up to whole moments: 1 second takes four rounds, which is 1.2 seconds for each
    // player.
    for (double passed = 0; passed < seconds; passed += MOMENT) {
        for (Player* player : running) player->Do(fmt::format("run {}", MOMENT));
    }
}

void Company::Await(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before anything runs, so a wait for what is already true costs no
    // game time.
    for (double passed = 0; !condition(); passed += MOMENT) {
        Run(MOMENT);
        if (passed < PATIENCE) continue;
        std::string screens;
        for (Player* player : running)
            screens += fmt::format("\n{}: {}", StateOf(*player), Join(player->Labels(), " | "));
        throw std::runtime_error(fmt::format("waited in vain for {}{}", what, screens));
    }
}

void Company::AwaitText(Player& player, std::string_view text) {
    Await(text, [&] { return player.SeesText(text); });
}

void Company::AwaitState(Player& player, std::string_view state) {
    Await(state, [&] { return StateOf(player) == state; });
}

void Company::AwaitScene(Player& player, std::string_view scene) {
    Await(scene, [&] { return player.See()["scene"] == scene; });
}

void Company::Press(Player& player, std::string_view button, std::string_view kind) {
    // "next" of the kind "circle_button" becomes "circle_button_text_next_jp".
    const std::string lettering = fmt::format("{}_text_{}_jp", kind, button);
    Await(lettering, [&] { return player.SeesSprite(lettering); });
    player.Do("tap sprite " + lettering);
}

void Company::StartGame(Player& one, Player& other) {
    AwaitText(one, "準備が良ければ");
    AwaitText(other, "準備が良ければ");
    Press(one, "ready");
    Press(other, "ready");
    AwaitState(one, "PLAYER_WAIT");
    AwaitState(other, "PLAYER_WAIT");
}

Player* Company::AwaitMover(Player& observer) {
    Player* mover = nullptr;
    Await("a turn", [&] {
        // The loop does not stop at the mover, so that every player's pass is looked for in the
        // same round.
        for (Player* player : running) {
            if (player->See().value("turn", false)) mover = player;
            // Against the computer a pass waits for a tap; and all must close it together, or they drift apart.
            if (player->SeesText("パスとなります")) player->Do("tap 320 568");
        }
        return mover || StateOf(observer) == "VIEW_RESULT";
    });
    return mover;
}

void Company::Play(Player& favourite, int moves) {
    // The order of the two conditions matters: AwaitMover runs once more after the last move, so
    // the call ends at the next turn and not right after a move.
    for (Player* mover; (mover = AwaitMover(favourite)) && moves > 0; --moves) {
        PlayMove(*mover, mover == &favourite ? Aim::WIN : Aim::LOSE);
    }
}

void Company::PlayUntilTurnOf(Player& player, Player& favourite) {
    while (AwaitMover(favourite) != &player) Play(favourite, 1);
}

void Company::AwaitAgreement(std::vector<Player*> members) {
    Await("the boards to agree", [&] {
        // Read anew in every round. The first member is compared with himself too, so his drawn
        // discs must have caught up with his own position.
        const nlohmann::json game = MatchOf(members.front()->See());
        return std::ranges::all_of(members, [&](Player* member) {
            const nlohmann::json sight = member->See();
            return MatchOf(sight)["record"] == game["record"] && sight["board"] == game["position"];
        });
    });
}

int Company::LivesLost(Player& player) {
    // Found by address, as the place is what counts: the third to arrive has index 2 and is user
    // 3.
    const auto place = std::ranges::find(players, &player, [](Player& each) { return &each; });
    return fullLives - LivesOf(server.AccountOf(player, place - players.begin() + 1));
}

}  // namespace luminar
