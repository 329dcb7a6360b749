#pragma once

#include <boost/describe/enum.hpp>

#include "platform/scene/Callback.h"

namespace luminar {

/// The boards of the title's ring. A value is the board's place on the ring, where place 4 stands empty.
enum class BoardType { GAME_1P, GAME_VS, OPTION, RANKING, PROFILE = 5 };
BOOST_DESCRIBE_ENUM(BoardType, GAME_1P, GAME_VS, OPTION, RANKING, PROFILE)

/// The entries of each board.
enum class BoardGame1PType { DAILY, CHARENGE, COLLECTION_MISSION, COLLECTION_DAILY, PRESENT };
enum class BoardGameVSType { TOURNAMENT, FREE, FACE_2_FACE, PASSWORD, TOL_MEK };
enum class BoardOptionType { OPTION, SUPPORT, HELP, INHERIT, VELMORA };
enum class BoardRankingType { NORMAL, EVENT };
enum class BoardProfileType { FRIEND, RECORD, PLAY_LOG, NAME_CHANGE, ICON_CHANGE };

/// Hears which entry of which board was chosen.
using BoardEntryAction = Callback<BoardType, int>;

}  // namespace luminar
