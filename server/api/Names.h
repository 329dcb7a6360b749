#pragma once

#include <string>
#include <string_view>

#include "server/Config.h"
#include "server/store/UserTable.h"

/// What a name may hold, and which name the others are shown: alike in the game server's answers and in the rooms.
namespace luminar::server {

/// Whether the text holds one of the operator's banned words, in whatever case or width.
bool HasBannedWord(std::string_view text, const Config& config);
/// The name that the game shows for the user, which is the device's while his own is rejected.
std::string DisplayedName(const User& user);

}  // namespace luminar::server
