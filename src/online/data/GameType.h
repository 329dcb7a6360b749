#pragma once

#include "core/Enums.h"

namespace luminar {

/// The game server's number for an online mode; 0 for any other.
constexpr int ServerGameType(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ONLINE_FREE: return 11;
    case GameMode::ONLINE_RANKING: return 12;
    case GameMode::ONLINE_FRIEND: return 21;
    case GameMode::ONLINE_PASSWORD: return 22;
    default: return 0;
    }
}

}  // namespace luminar
