#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/realtime/RealtimeService.h"

namespace luminar::server {

/// Learns, on a thread of its own, which connected players may no longer play online and who is now to be shown
/// otherwise, within a round of a change, even one that another process made. Each round asks the store who changed
/// since the last one and checks only those, and the players who came in since: what it costs does not grow with the
/// crowd. Without a change feed it checks everybody in every round. Its calls are for the listeners' thread, which
/// alone adds and removes players.
///
/// It also follows the users whom a room names as its owner while they are not connected, so that the room shows them
/// as the store has them now: exactly those, each looked up once as he goes and again when he changes.
class TokenWatch final {
public:
    TokenWatch(RealtimeService::TokenCheck check, RealtimeService::ChangeFeed changes,
               RealtimeService::IdentityLookup lookUp, std::chrono::milliseconds interval);

    /// `player.identity` is what he was found to be as he logged in.
    void Watch(Player& player, std::string token);
    void Forget(Player& player);
    /// The players whose token no longer holds, each once, and only those still watched.
    std::vector<Player*> TakeRefused();
    /// The players who are now to be shown otherwise, with what to show, and only those still watched.
    std::vector<std::pair<Player*, Identity>> TakeRenamed();
    /// Starts following an owner who has gone, or stops when he comes back or no room names him any more.
    void FollowOwner(const std::string& userId, bool follow);
    /// The owners followed who are to be shown as found, once as they start to be followed and again when they change,
    /// and only those still followed.
    std::vector<std::pair<std::string, Identity>> TakeRenamedOwners();

private:
    struct Watched {
        std::string userId;
        std::string token;
        Identity identity;  // as last found
        bool checked = false;  // since he came in
    };
    struct Owner {
        Identity identity;  // as last found
        bool checked = false;  // since he is followed
    };

    void Run(const std::stop_token& stop);
    /// Checks who is due and gives the number of the latest change it has seen.
    std::int64_t CheckRound(std::int64_t seen);
    /// Whether a record that was checked is to be checked again in this round.
    bool IsDue(const UserChanges& changes, const std::unordered_set<std::string>& changedIds, const std::string& userId,
               bool checked) const;
    void CheckOwners(const UserChanges& changes, const std::unordered_set<std::string>& changedIds);

    const RealtimeService::TokenCheck check;
    const RealtimeService::ChangeFeed changes;
    const RealtimeService::IdentityLookup lookUp;
    const std::chrono::milliseconds interval;
    std::mutex mutex;  // for what follows
    std::condition_variable_any stopping;
    std::unordered_map<Player*, Watched> watched;
    std::vector<Player*> refused;
    std::vector<std::pair<Player*, Identity>> renamed;
    std::unordered_map<std::string, Owner> owners;  // by user id
    std::vector<std::pair<std::string, Identity>> renamedOwners;
    std::jthread thread;  // last, so that it stops first
};

}  // namespace luminar::server
