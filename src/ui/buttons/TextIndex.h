#pragma once

#include <optional>
#include <string_view>

#include "platform/Math.h"

namespace luminar {

// clang-format off
/// The letterings of the buttons. INFO and BOTTOM_… suit the bottom bar, DECO_… the decorated button.
enum class TextIndex {
    EMPTY, START, BACK, CANCEL, YES, NO, ON, OFF, CHECK, DECIDE, EXECUTE, SETTING, SEND, CHANGE, RESUME, DESTORY,
    INVITE, REQUEST, REQUEST_CANCEL, ACCEPT, BLOCK, DELETE, KEEP, RELEASE, JOIN, LEAVE, READY, SURRENDER, BREAK,
    CONTINUE, RETIRE, RETRY, RECONNECT, ALL_SELECT, ALL_CANCEL, HELP, INIT, VIEW, INFO, TITLE, PLAY, NOT_PLAY,
    HI_QUALITY, LOW_QUALITY, CODE_CHECK, CODE_INPUT, RECOVERY_LIFE,
    REVIEW_NOW, REVIEW_LATER, REVIEW_NOT, REVIEW_NOW2, REVIEW_LATER2, REVIEW_NOT2,
    COLLECTION, MISSION, VS_NPC, INQUIRY, BUY, APP_QUIT,
    BOTTOM_BACK, BOTTOM_RULE, BOTTOM_CREATE_ROOM, BOTTOM_MISSION, BOTTOM_COLLECTION, BOTTOM_SEARCH, BOTTOM_AUTO_SET,
    BOTTOM_PLAY_PUZZLE, BOTTOM_USE_BOARD, BOTTOM_LOBBY, BOTTOM_INVITE,
    DECO_CREATE_ROOM, DECO_MORE,
};
// clang-format on

/// The lettering's sprite in the atlas "Button".
std::string_view TextSpriteName(TextIndex text);
/// Where it lies on its button; none for a lettering that stays wherever the last one lay.
std::optional<Vec3> TextSpritePosition(TextIndex text);

}  // namespace luminar
