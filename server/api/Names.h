#pragma once

#include <string_view>

#include "server/Config.h"

/// What a name may hold, and which name the others are shown: alike in the game server's answers and in the rooms.
namespace luminar::server {

/// Whether the text holds one of the operator's banned words, in whatever case or width.
bool HasBannedWord(std::string_view text, const Config& config);

}  // namespace luminar::server
