#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/realtime/Player.h"

namespace luminar::server {

/// Checks the tokens of the connected players again and again, on a thread of its own, so that a ban or a lock given
/// while a player is connected, even by another process, is learnt within a second. Its calls are for the listeners'
/// thread, which alone adds and removes players.
class TokenWatch final {
public:
    using TokenCheck = std::function<bool(const std::string& userId, const std::string& token)>;

    TokenWatch(TokenCheck check, std::chrono::milliseconds interval);

    void Watch(Player& player, std::string token);
    void Forget(Player& player);
    /// The players whose token no longer holds, each once, and only those still watched.
    std::vector<Player*> TakeRefused();

private:
    void Run(const std::stop_token& stop);

    const TokenCheck check;
    const std::chrono::milliseconds interval;
    std::mutex mutex;  // for what follows
    std::condition_variable_any stopping;
    std::unordered_map<Player*, std::pair<std::string, std::string>> watched;  // the user id and his token
    std::vector<Player*> refused;
    std::jthread thread;  // last, so that it stops first
};

}  // namespace luminar::server
