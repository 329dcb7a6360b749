#pragma once

#include <deque>
#include <functional>

#include "tests/journeys/OnlineServer.h"

namespace luminar {

/// Players who meet on one server. Their games run only while the company waits for something, a moment each in turn,
/// so their clocks keep together however slow the machine is. Every wait throws when it has taken minutes of game time.
class Company final {
public:
    /// The next user, from 1, who has come as far as the lobby of that mode.
    Player& Arrive(const std::string& mode);
    /// His game stands still, though its connection lives, until he is woken.
    void Freeze(Player& player) { std::erase(running, &player); }
    void Wake(Player& player) { running.push_back(&player); }
    /// As a power cut would.
    void Kill(Player& player);
    /// Starts his game again, and resumes it from the title.
    void Revive(Player& player);

    void Run(double seconds);
    void Await(std::string_view what, const std::function<bool()>& condition);
    void AwaitText(Player& player, std::string_view text);
    void AwaitState(Player& player, std::string_view state);
    void AwaitScene(Player& player, std::string_view scene);
    /// Waits for a button's lettering, such as "ready" for "button_text_ready_jp", and taps it.
    void Press(Player& player, std::string_view button, std::string_view kind = "button");

    /// Both say that they are ready; ends when one of them is to move.
    void StartGame(Player& one, Player& other);
    /// The player whose board takes a move; null once the game is over for `observer`.
    Player* AwaitMover(Player& observer);
    /// Plays until that many more moves have been made by people, or the game is over, and then waits for the next
    /// turn. `favourite` plays well and everybody else badly.
    void Play(Player& favourite, int moves = 60);
    /// The same, until that player is to move.
    void PlayUntilTurnOf(Player& player, Player& favourite);
    /// Waits until all of them have the same game, and show its discs.
    void AwaitAgreement(std::vector<Player*> members);

    /// As the server counts them, less those of a new player.
    int LivesLost(Player& player);

    OnlineServer server;

private:
    std::deque<Player> players;
    std::vector<Player*> running;
    int fullLives = 0;
};

std::string StateOf(Player& player);
/// The moves so far, such as "F5D6".
std::string RecordOf(Player& player);

}  // namespace luminar
