#pragma once

namespace luminar {

// The enumerations that cross the whole game. Their numbers are saved and sent: never change one.

enum class GameMode {
    ONLINE_FREE = 0,
    ONLINE_RANKING = 1,  ///< the tournament
    ONLINE_FRIEND = 2,
    ONLINE_PASSWORD = 3,
    LOCAL_FRIEND = 4,  ///< two players on one device
    DAILY = 5,
    ARCADE = 6,  ///< the challenge ladder
    VIEW_HISTORY = 1000,
    ALL = 1001,  ///< where a mode is asked for but does not matter
};

enum class MOBILE_PF_CODE_PATTERN { ANDROID = 1, IOS = 2, WSA = 3, OTHER = 9 };

/// The moderators' verdicts. SOME_NG is fit for friends but not for strangers.
enum class UserIconState { NONE_CHECK = 1, OK = 10, NG = 11, SOME_NG = 12 };
enum class UserNameState { NONE_CHECK = 1, OK = 10, NG = 11, SOME_NG = 12 };

/// REQUEST is the player's own pending request, REQUESTED the other user's.
enum class FriendState { NONE = 0, CANCEL = 1, CANCELLED = 2, REQUEST = 5, REQUESTED = 6, OK = 10 };
/// Who blocks: OWN is the player, OTHER the other user.
enum class BlockState { NONE, OWN, OTHER, EACH_OTHER };

/// The properties of a room, and of a player in it.
enum class CustomPropertyKey {
    USER_ID,
    USER_NAME,
    USER_NAME_STATE,
    USER_DEVICE_NAME,
    CHAIN_WIN_NUM,
    PERMISSION_USER_ID,
    PASSWORD,
    RULE,
};
enum class PlayerCustomPropertyKey { PLAYER_ID, PLAYER_NAME, PLAYER_STATE, GAME_STATE, GAME_MODE };

/// The colour of the legal-move markers.
enum class PutCursorType { DEFAULT, BLUE, RED, GREEN, ORANGE, INDIGO, PURPLE, WHITE, BLACK, NONE };
/// The sense in which a disc turns over.
enum class ReverseType { PLAYER, PLAYER_R };
enum class GraphicMode { LOW, HI };

enum class Gender { FEMALE, MAN };
enum class NpcIconType { FEMALE_1, FEMALE_2, MAN_1, MAN_2 };

enum class Rule { LIMIT_TIME };

/// Named for the winning streaks that earn them.
enum class MedalIndex {
    NONE,
    MEDAL_1,
    MEDAL_2,
    MEDAL_3_9,
    MEDAL_10_19,
    MEDAL_20_29,
    MEDAL_30_49,
    MEDAL_50_99,
    MEDAL_100
};

enum class HelpIndex {
    NONE,
    RULE_TIME_LIMIT,
    OPTION_RULE,
    OPTION_ASSIST,
    OPTION_BGM,
    OPTION_SE,
    OPTION_VIBRATION,
    OPTION_STAMP,
    MENU_BREAK,
    MENU_RETRY,
    MENU_RETIRE,
    MENU_CHANGE_BG,
    MENU_INQUIRY,
    MENU_HELP,
    MENU_LEAVE,
    MENU_GIVE_UP,
};

}  // namespace luminar
