#pragma once

#include "core/SeType.h"

namespace luminar {

/// ALL is the music of the title and the menus.
enum class BgmType { NONE, GAME_OFFLINE, GAME_ONLINE, RESULT, ALL };

enum class JingleType { NONE, WIN, LOSE };

}  // namespace luminar
