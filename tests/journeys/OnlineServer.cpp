/*
 * Runs a backend inside the test process and offers two ways onto it: options that point a game
 * process at its address, and accounts or realtime peers that act with no game. Start fills in the
 * url that the other helpers read, and so comes first. The free functions at the end play through
 * screens by sending script lines to a player.
 */
#include "tests/journeys/OnlineServer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace luminar {

void OnlineServer::Start(std::string_view settings) {
    const Path configFile = data.path() / "settings.json";
    // The temporary stream closes at the end of the statement, so the settings are on disk before
    // the backend gets the path.
    std::ofstream(configFile) << settings;
    // The first start has no url yet and passes port 0, for which the system picks a free port. A
    // later start reuses the port in the kept url, so options already handed to players still lead
    // here.
    backend.emplace(server::BackendOptions{.dataFolder = data.path(),
                                           .port = url.empty() ? std::uint16_t{0} : server::PortOf(url),
                                           .configFile = configFile,
                                           .clock = [] { return DateTime::From(2026, 6, 15, 12); }});
    url = backend->baseUrl();
}

void OnlineServer::Admin(std::string_view command) {
    const server::AdminReply reply = backend->Admin(Split(command, ' '));
    EXPECT_EQ(reply.status, 0) << reply.text;
}

Player::Options OnlineServer::Lobby(std::string mode, Player::Options more) const {
    more.insert(more.end(), {"--server", url, "--scene", "Lobby", "--mode", std::move(mode)});
    return more;
}

server::ApiPlayer OnlineServer::NewAccount(const std::string& name) const {
    server::ApiPlayer account{server::PortOf(url), "device-of-" + name};
    account.Post("create/top", {{"name", name}});
    account.Boot();
    return account;
}

server::ApiPlayer OnlineServer::AccountOf(const Player& player, int userId) const {
    server::ApiPlayer account{.port = server::PortOf(url), .id = userId};
    // The device id comes from the player's own profile, so his game must have written that file
    // by now; otherwise the id stays empty.
    for (const auto& file : std::filesystem::recursive_directory_iterator(player.dataFolder())) {
        if (file.path().filename() == "device-id") std::ifstream(file.path()) >> account.deviceId;
    }
    account.Boot();
    return account;
}

std::unique_ptr<RealtimePeer> OnlineServer::Connect(const server::ApiPlayer& account, std::string lobbyName) const {
    return std::make_unique<RealtimePeer>(
        RealtimeSettings{.serverUrl = url, .userId = std::to_string(account.id), .token = account.token},
        std::move(lobbyName));
}

void MakeFriends(server::ApiPlayer& one, server::ApiPlayer& other) {
    // Each side applies to the other; there is no separate step of accepting.
    EXPECT_EQ(one.Code("friend/apply", {{"friendid", other.id}}), 200);
    EXPECT_EQ(other.Code("friend/apply", {{"friendid", one.id}}), 200);
}

void EnterLobby(Player& player) {
    player.Do("wait text オンライン対戦のご注意\nrun 0.5");
    player.Shot("lobby-caution");
    player.Do("tap sprite button_text_check_jp\nrun 1");
}

void StartGame(Player& player) {
    player.Do("tap sprite button_text_start_jp\nwait scene Game");
}

void EnterPassword(Player& player, std::string_view password) {
    // The password becomes one line of a script that Do splits at line breaks, so it must not
    // contain one.
    player.Do(fmt::format("tap object InputObject\ntype {}\nsubmit\ntap sprite button_text_decide_jp", password));
}

}  // namespace luminar
