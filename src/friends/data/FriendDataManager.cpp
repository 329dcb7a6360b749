/*
 * Keeps the users of the server's latest friend block and answers questions about friends and
 * blocks from them. Reading a block rebuilds the table, carries each state over to the saved
 * requests and the cached profile, then prunes and saves the requests. The queries walk or look up
 * that table and change nothing.
 */
#include "friends/data/FriendDataManager.h"

#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "friends/data/FriendSaveData.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

// Brings the saved requests into line with one user's state. Each call passes false for
// `withSave`, so that a long list costs one save at the end and not one for each user.
void TrackRequests(FriendSaveData& requests, const FriendData& user) {
    switch (user.friendState) {
    case FriendState::CANCEL:
    case FriendState::CANCELLED:
        requests.DeleteReserve(user.userId, false);
        requests.DeleteRequest(user.userId, false);
        break;
    case FriendState::REQUEST:
        // A request goes one way at a time, so adding it on one side removes it from the other.
        requests.DeleteReserve(user.userId, false);
        requests.AddRequest(user.userId, false);
        break;
    case FriendState::REQUESTED:
        requests.AddReserve(user.userId, false);
        requests.DeleteRequest(user.userId, false);
        break;
    case FriendState::OK:
        requests.DeleteReserve(user.userId, false);
        // Marks the player's own request as accepted but keeps it, so that it can still be
        // announced. For a friend with no such request this does nothing.
        requests.TargetUserFriend(user.userId, false);
        break;
    case FriendState::NONE: break;
    }
}

}  // namespace

FriendDataManager& FriendDataManager::instance() {
    return Lazy<FriendDataManager>();
}

void FriendDataManager::ReadResponce(const MyJsonObject& array) {
    FriendSaveData& requests = FriendSaveData::instance();
    dicFriendData.Clear();
    for (const MyJsonObject& element : array.list) {
        // A new object for each element: a caller may still hold the old one, which must not
        // change under him.
        const auto user = std::make_shared<FriendData>();
        user->ReadResponce(element);
        dicFriendData.Set(user->userId, user);
        TrackRequests(requests, *user);
        // A user may be in the profile cache as well; both have to report the same friend state.
        if (const auto profile = GlobalData::instance().GetUserInfo(user->userId))
            profile->SetFriendState(user->friendState);
    }
    // Has to follow the loop, for it drops whoever is not in the table, and a half-filled table
    // would lose requests of users still to come.
    requests.RefreshSaveData();
    requests.Save();
}

FriendDataManager::List FriendDataManager::GetFriendList(const std::vector<FriendState>& states,
                                                         bool includeBlocked) const {
    List users;
    for (const auto& [userId, user] : dicFriendData) {
        // Both conditions must hold; with no states given, the list is empty.
        if (Holds(states, user->friendState) && (includeBlocked || !user->IsBlocked())) users.push_back(user);
    }
    return users;
}

FriendDataManager::List FriendDataManager::GetBlockList() const {
    List users;
    for (const auto& [userId, user] : dicFriendData) {
        if (user->IsBlocked()) users.push_back(user);
    }
    return users;
}

std::vector<std::string> FriendDataManager::GetBlockUserIdList() const {
    std::vector<std::string> userIds;
    for (const auto& user : GetBlockList()) userIds.push_back(user->userId);
    return userIds;
}

bool FriendDataManager::isBlockUser(std::string_view userId) const {
    const auto user = GetFrinedData(userId);
    // A user who is not in the table counts as not blocked.
    return user && user->IsBlocked();
}

}  // namespace luminar
