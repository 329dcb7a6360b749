/*
 * Makes a self-contained summary of a user from one of two sources, which are not mixed: an entry
 * in the friend table wins over the cached profile as a whole.
 */
#include "friends/UserSummary.h"

#include "core/GlobalData.h"
#include "friends/data/FriendDataManager.h"

namespace luminar {

std::optional<UserSummary> UserSummary::Find(std::string_view userId) {
    if (const auto entry = FriendDataManager::instance().GetFrinedData(userId))
        return UserSummary{entry->userId, entry->userName(), entry->friendCode, entry->friendState, entry->IsBlocked()};
    if (const auto profile = GlobalData::instance().GetUserInfo(userId)) return Of(*profile);
    return std::nullopt;
}

UserSummary UserSummary::Of(const UserInfoData& profile) {
    // The same two states as in `FriendData::IsBlocked`, so that `blocked` means the same from
    // either source.
    return {profile.userId, profile.GetUserName(GameMode::ALL), profile.friendCode, profile.friendState,
            profile.blockState == BlockState::OWN || profile.blockState == BlockState::EACH_OTHER};
}

}  // namespace luminar
