#pragma once

#include <optional>
#include <string>

#include "core/Enums.h"

namespace luminar {

class UserInfoData;

/// What the dialogs show of a user. It is a copy, so the server's next answer cannot pull it away from under them.
struct UserSummary {
    /// From the friend table, or else from the cached profile; nothing for a user who is in neither.
    static std::optional<UserSummary> Find(std::string_view userId);
    static UserSummary Of(const UserInfoData& profile);

    std::string userId;
    std::string userName;
    std::string friendCode;
    FriendState friendState = FriendState::NONE;
    /// By the player.
    bool blocked = false;
};

}  // namespace luminar
