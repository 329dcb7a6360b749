#pragma once

#include <memory>
#include <optional>

#include "server/Backend.h"
#include "tests/journeys/Player.h"
#include "tests/support/ApiPlayer.h"
#include "tests/support/RealtimePeer.h"

namespace luminar {

/// A backend in the test's own process, on which several players meet. Its clock stands at the players' starting time.
/// Declare it before them, so that it outlives them.
class OnlineServer final {
public:
    explicit OnlineServer(std::string_view settings = "{}") { Start(settings); }

    /// After `Stop`, it comes back at the same address with the same accounts. `settings` are the operator's, in JSON.
    void Start(std::string_view settings = "{}");
    void Stop() { backend.reset(); }
    /// An operator's command, such as "lives 1 0". Users are numbered from 1 as they register.
    void Admin(std::string_view command);

    /// A player's options for an ordinary start on this server.
    Player::Options Title() const { return {"--server", url}; }
    /// A player's options for starting in the lobby of a mode, such as "ONLINE_FREE". Players who must wait for one
    /// another add `{"--speed", "5"}`.
    Player::Options Lobby(std::string mode, Player::Options more = {}) const;

    /// A registered user who has no game running.
    server::ApiPlayer NewAccount(const std::string& name) const;
    /// The account of a player whose game has started, for doing things in his name.
    server::ApiPlayer AccountOf(const Player& player, int userId) const;
    /// A bare realtime client of that account, in the lobby of that name.
    std::unique_ptr<RealtimePeer> Connect(const server::ApiPlayer& account, std::string lobbyName) const;

private:
    TemporaryFolder data;
    std::optional<server::Backend> backend;
    std::string url;
};

void MakeFriends(server::ApiPlayer& one, server::ApiPlayer& other);

/// Waits for the lobby, and confirms the caution that it shows on the first visit of the day.
void EnterLobby(Player& player);
/// Taps the start button of a rule dialog, and waits for the game's scene.
void StartGame(Player& player);
/// In the password lobby: types the word and decides on it.
void EnterPassword(Player& player, std::string_view password);

}  // namespace luminar
