#include "server/realtime/TokenWatch.h"

#include <unordered_set>

#include "base/Log.h"
#include "base/Numbers.h"

namespace luminar::server {

TokenWatch::TokenWatch(RealtimeService::TokenCheck check, RealtimeService::ChangeFeed changes,
                       RealtimeService::IdentityLookup lookUp, std::chrono::milliseconds interval)
    : check(std::move(check)),
      changes(std::move(changes)),
      lookUp(std::move(lookUp)),
      interval(interval),
      thread([this](std::stop_token stop) { Run(stop); }) {}

void TokenWatch::Watch(Player& player, std::string token) {
    const std::scoped_lock lock(mutex);
    watched[&player] = {player.userId, std::move(token), player.identity};
}

void TokenWatch::Forget(Player& player) {
    const std::scoped_lock lock(mutex);
    watched.erase(&player);
    std::erase(refused, &player);
    std::erase_if(renamed, [&](const auto& entry) { return entry.first == &player; });
}

std::vector<Player*> TokenWatch::TakeRefused() {
    const std::scoped_lock lock(mutex);
    return std::exchange(refused, {});
}

std::vector<std::pair<Player*, Identity>> TokenWatch::TakeRenamed() {
    const std::scoped_lock lock(mutex);
    return std::exchange(renamed, {});
}

void TokenWatch::FollowOwner(const std::string& userId, bool follow) {
    if (!lookUp) return;
    const std::scoped_lock lock(mutex);
    if (follow) {
        owners.try_emplace(userId);
    } else {
        owners.erase(userId);
        std::erase_if(renamedOwners, [&](const auto& entry) { return entry.first == userId; });
    }
}

std::vector<std::pair<std::string, Identity>> TokenWatch::TakeRenamedOwners() {
    const std::scoped_lock lock(mutex);
    return std::exchange(renamedOwners, {});
}

bool TokenWatch::IsDue(const UserChanges& changed, const std::unordered_set<std::string>& changedIds,
                       const std::string& userId, bool checked) const {
    return !changes || !changed.complete || !checked || changedIds.contains(userId);
}

void TokenWatch::Run(const std::stop_token& stop) {
    std::int64_t seen = 0;
    std::unique_lock lock(mutex);
    // Nothing notifies: the wait is a sleep that stopping cuts short.
    while (!stopping.wait_for(lock, stop, interval, [] { return false; }) && !stop.stop_requested()) {
        lock.unlock();
        try {
            seen = CheckRound(seen);
        } catch (const std::exception& error) {
            Log::Error("the realtime service could not check its players: {}", error.what());
        }
        lock.lock();
    }
}

std::int64_t TokenWatch::CheckRound(std::int64_t seen) {
    // Asked before anybody is checked, so that a change made while the round runs is in the next one.
    const UserChanges changed = changes ? changes(seen) : UserChanges{};
    const std::unordered_set<std::string> changedIds(changed.userIds.begin(), changed.userIds.end());
    CheckOwners(changed, changedIds);
    std::vector<std::pair<Player*, Watched>> due;
    {
        const std::scoped_lock lock(mutex);
        for (const auto& [player, record] : watched) {
            // A newcomer is checked once more: he may have changed between his login and his first round.
            if (IsDue(changed, changedIds, record.userId, record.checked)) due.emplace_back(player, record);
        }
    }
    std::vector<std::optional<Login>> found;
    for (const auto& [player, record] : due) found.push_back(check(record.userId, record.token));

    const std::scoped_lock lock(mutex);
    for (std::size_t i = 0; i < due.size(); ++i) {
        Player* player = due[i].first;
        const auto now = watched.find(player);
        // The same player, and not a newer one who came in at the same place since.
        if (now == watched.end() || now->second.userId != due[i].second.userId ||
            now->second.token != due[i].second.token) {
            continue;
        }
        now->second.checked = true;
        if (!found[i]) {
            if (!Holds(refused, player)) refused.push_back(player);
        } else if (found[i]->identity != now->second.identity) {
            now->second.identity = found[i]->identity;
            renamed.emplace_back(player, std::move(found[i]->identity));
        }
    }
    return changed.latest;
}

void TokenWatch::CheckOwners(const UserChanges& changed, const std::unordered_set<std::string>& changedIds) {
    std::vector<std::string> due;
    {
        const std::scoped_lock lock(mutex);
        for (const auto& [userId, owner] : owners) {
            // He is looked up as he goes: he may have changed since he was last checked as a player.
            if (IsDue(changed, changedIds, userId, owner.checked)) due.push_back(userId);
        }
    }
    std::vector<std::optional<Identity>> found;
    for (const std::string& userId : due) found.push_back(lookUp(userId));

    const std::scoped_lock lock(mutex);
    for (std::size_t i = 0; i < due.size(); ++i) {
        const auto owner = owners.find(due[i]);
        if (owner == owners.end() || !found[i]) continue;
        if (std::exchange(owner->second.checked, true) && *found[i] == owner->second.identity) continue;
        owner->second.identity = *found[i];
        std::erase_if(renamedOwners, [&](const auto& entry) { return entry.first == due[i]; });
        renamedOwners.emplace_back(due[i], std::move(*found[i]));
    }
}

}  // namespace luminar::server
