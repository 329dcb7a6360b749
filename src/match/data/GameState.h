#pragma once

#include <boost/describe/enum.hpp>

namespace luminar {

/// The states of the game screen (`GameController::State`). Online they travel as numbers, which must not change.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(GameState,
    INIT, INIT_BREAK_GAME, INIT_VIEW_HISTORY, CHECK_STATE, READY, READY_OK, SET_DATA, SET_ROOM, VIEW_COLOR,
    PLAYER_START, PLAYER_WAIT, PLAYER_END, AI_START, AI_WAIT, AI_END, END_ONLINE_GAME, VIEW_RESULT,
    CONNECT_IN_ROOM, CONNECT_GAME_START, CONNECT_REMATCH_TORNAMENT, LEAVE_ROOM, VIEW_MESSAGE, VIEW_HISTORY,
    TO_TITLE, TO_COLLECTION, TO_LOBBY, TO_RE_CONNECT, TO_HISTORY)
// clang-format on

/// What the room does about a battle player who has dropped out: nothing, wait for him, or let the computer play.
BOOST_DEFINE_ENUM_CLASS(PlayerLeaveState, NONE, WAIT, PROXY)

}  // namespace luminar
