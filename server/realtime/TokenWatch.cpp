#include "server/realtime/TokenWatch.h"

#include "base/Numbers.h"

namespace luminar::server {

TokenWatch::TokenWatch(TokenCheck check, std::chrono::milliseconds interval)
    : check(std::move(check)), interval(interval), thread([this](std::stop_token stop) { Run(stop); }) {}

void TokenWatch::Watch(Player& player, std::string token) {
    const std::scoped_lock lock(mutex);
    watched[&player] = {player.userId, std::move(token)};
}

void TokenWatch::Forget(Player& player) {
    const std::scoped_lock lock(mutex);
    watched.erase(&player);
    std::erase(refused, &player);
}

std::vector<Player*> TokenWatch::TakeRefused() {
    const std::scoped_lock lock(mutex);
    return std::exchange(refused, {});
}

void TokenWatch::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // Nothing notifies: the wait is a sleep that stopping cuts short.
    while (!stopping.wait_for(lock, stop, interval, [] { return false; }) && !stop.stop_requested()) {
        const auto snapshot = watched;
        lock.unlock();
        std::vector<Player*> found;
        for (const auto& [player, credentials] : snapshot) {
            if (!check(credentials.first, credentials.second)) found.push_back(player);
        }
        lock.lock();
        for (Player* player : found) {
            if (watched.contains(player) && !Holds(refused, player)) refused.push_back(player);
        }
    }
}

}  // namespace luminar::server
