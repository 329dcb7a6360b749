#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/ResponseCode.h"
#include "core/StampType.h"
#include "platform/Math.h"

namespace luminar::Constants {

// The values that the whole game shares. Those that depend on the run (the server, the device, the screen) are
// functions.

using luminar::BlockState, luminar::CustomPropertyKey, luminar::FriendState, luminar::GameMode, luminar::Gender,
    luminar::GraphicMode, luminar::HelpIndex, luminar::MedalIndex, luminar::MOBILE_PF_CODE_PATTERN,
    luminar::NpcIconType, luminar::PlayerCustomPropertyKey, luminar::PutCursorType, luminar::ResponseCode,
    luminar::Rule, luminar::UserIconState, luminar::UserNameState;

// Versions and identity

inline constexpr int APP_VERSION = 13;
inline constexpr int RESOURCE_VERSION = 0;
inline constexpr int COLLECTION_VERSION = 0;
inline constexpr int SERVER_CONSTANTS_VERSION = 0;
inline constexpr int DEFAULT_FRAME_RATE = 30;
inline constexpr int MOBILE_PF_CODE = static_cast<int>(MOBILE_PF_CODE_PATTERN::ANDROID);
inline constexpr char APP_NAME[] = "リバーシ LUMNAR";
inline constexpr char RELEASE_ENVIRONMENT[] = "リリース環境";
inline constexpr char AD_CONFIG_APP_CODE[] = "quillmoss";
inline constexpr char AD_TYPE_VELMORA[] = "velmora";

// Addresses. The game server also serves the web pages.

/// The name of the environment. A debug build names another than the release one, as only there do the developer
/// rows and views appear.
std::string CONNECT_VIEW_STR();
/// Ends in a slash.
std::string CONNECT_URL_BASE();
/// The game's page on the server's site, where an invitation or a boast sends its readers; none from a server on this
/// machine, the built-in one among them, whose address nobody who receives the text could open.
std::optional<std::string> DL_PAGE_URL();
std::string CONNECT_VELMORA_HP_URL();
std::string HELP_URL();
/// These two are appended to `HELP_URL`.
inline constexpr char HELP_ICON_URL[] = "/99.html#99_02";
inline constexpr char HELP_INHERIT_URL[] = "/04.html#04_04";
inline constexpr char REVIEW_URL[] = "market://details?id=net.jp.velmora.quillmoss";
inline constexpr auto& UPDATE_URL = REVIEW_URL;
inline constexpr char OTHER_APP_ID_TOL_MEK[] = "net.jp.velmora.tolmek";
inline constexpr auto& OTHER_APP_STORE_URL_TOL_MEK = OTHER_APP_ID_TOL_MEK;

// Help and support

/// Empty for `HelpIndex::NONE`.
std::string GetHelpTitle(HelpIndex index);
std::string GetHelpInfo(HelpIndex index);
/// Set by the environment variable LUMINAR_SUPPORT_MAIL.
std::string SUPPORT_MAIL_ADDRESS();
/// Set by LUMINAR_BUG_REPORT_MAIL; the support address without it.
std::string BUG_REPORT_MAIL_ADDRESS();
std::string SUPPORT_MAIL_BODY();
inline constexpr char SUPPORT_MAIL_SUBJECT[] = "お問い合わせ（リバーシ LUMINAR）";
inline constexpr char SEND_CODE_FRONT[] = "お客様コードは「";

// Scenes and layers

inline constexpr char SCENE_NAME_BOOT[] = "Boot";
inline constexpr char SCENE_NAME_TRANSITION[] = "Transition";
inline constexpr char SCENE_NAME_TITLE[] = "Title";
inline constexpr char SCENE_NAME_LOBBY[] = "Lobby";
inline constexpr char SCENE_NAME_GAME[] = "Game";
inline constexpr char SCENE_NAME_COLLECTION[] = "Collection";
inline constexpr char SCENE_NAME_OPTION[] = "Option";
inline constexpr char SCENE_NAME_RANKING[] = "Ranking";
inline constexpr char SCENE_NAME_FRIEND[] = "Friend";
inline constexpr char SCENE_NAME_RECONNECT[] = "Reconnect";
inline constexpr char SCENE_NAME_HISTORY[] = "History";
inline constexpr char SCENE_NAME_USER_RECORD[] = "UserRecord";
inline constexpr char SCENE_NAME_REQUEST[] = "Request";

inline constexpr char LAYER_NAME_UNDER[] = "Under";
inline constexpr char LAYER_NAME_3D[] = "3D";
inline constexpr char LAYER_NAME_STONE[] = "Stone";
inline constexpr char LAYER_NAME_NGUI[] = "UI";
inline constexpr char LAYER_NAME_SCROLL[] = "Scroll";
inline constexpr char LAYER_NAME_SCROLL_FRAME[] = "ScrollFrame";
inline constexpr char LAYER_NAME_DIALOG[] = "Dialog";
inline constexpr char SORTING_LAYER_NAME_EFFECT[] = "Effect";

// Standard times, in seconds, and sizes

inline constexpr float DEFAULT_TRANSITION_FADE_TIME = 0.5f;
inline constexpr int DEFAULT_TRANSITION_FADE_DEPTH = 99999;
inline constexpr float DEFAULT_DIALOG_FADE_TIME = 0.3f;
/// The alpha of the dimmer behind a dialog.
inline constexpr float DEFAULT_DIALOG_FADE_RATE = 0.4f;
inline constexpr float DEFAULT_FOOTER_BUTTON_SCALE = 0.85f;
inline constexpr int DEFAULT_FOOTER_BUTTON_WIDTH = 250;
inline constexpr int DEFAULT_FOOTER_BUTTON_HEIGHT = 90;
inline constexpr int STATUS_BAR_HEIGHT = 40;
inline constexpr float SCROLL_MOMENTUM_AMOUNT = 15;
inline constexpr float BUTTON_PRESS_ANIME_TIME = 0;
inline constexpr float BUTTON_PRESS_SCALE_UP_RATE = 1.05f;
inline constexpr int USER_ICON_SIZE = 128;

// Colours

inline constexpr Color COLOR_CLEAR{1, 1, 1, 0};
inline constexpr Color COLOR_RGB_255_A_191{1, 1, 1, 0.75f};
inline constexpr Color COLOR_COMMON_NUM_WHITE{1, 0.89803f, 0.69803f};
inline constexpr Color COLOR_COMMON_DIALOG_TEXT{0.392156f, 0.19607843f, 0};
inline constexpr Color COLOR_MSG_FIELD_TEXT{1, 0.9764f, 0.69803f};
inline constexpr Color COLOR_HAS_PIECE{0.5f, 0.5f, 0.5f};
inline constexpr Color COLOR_TRANSITION_FADE{0, 0, 0};
inline constexpr Color COLOR_TECHNIQ_TEXT{0.96862745f, 1, 0.6f};
inline constexpr Color COLOR_DAILY_OPEN{1, 0.8156863f, 0.4509804f};
inline constexpr Color COLOR_DAILY_LOCK{0.8509804f, 0.28235295f, 0};
inline constexpr Color COLOR_DAILY_CLEAR{0.4f, 0.2f, 0};
inline constexpr Color COLOR_DAILY_DAY = COLOR_DAILY_OPEN;
inline constexpr Color COLOR_DAILY_SUN_DAY{1, 0.42352942f, 0};
inline constexpr Color COLOR_DAILY_SAT_DAY{0, 0.7058824f, 1};
inline constexpr Color COLOR_RANK_SP_FRAM_SELF{0, 0.7490196f, 0.6862745f};
inline constexpr Color COLOR_RANK_SP_FRAM_OTHER{0.3019608f, 0.7490196f, 0.29803923f};
inline constexpr Color COLOR_RANK_1{0.8509804f, 1, 0.09803922f};
inline constexpr Color COLOR_RANK_2{0.4509804f, 0.8980392f, 0};
inline constexpr Color COLOR_RANK_3{0.07058824f, 0.8509804f, 0};
inline constexpr Color COLOR_RANK_4_100{0, 0.8f, 0.2f};
inline constexpr Color COLOR_HISTORY_SP_TOP_FIELD_TEXT_LOCK{0, 0.4f, 0.36862746f};
inline constexpr Color COLOR_HISTORY_SP_TOP_FIELD_TEXT_UNLOCK{0, 0.45882353f, 0.21568628f};
inline constexpr Color COLOR_HISTORY_SP_NAME_FRAM_LOCK{0, 0.7490196f, 0.62352943f};
inline constexpr Color COLOR_HISTORY_SP_NAME_FRAM_UNLOCK{0.3019608f, 0.7490196f, 0.29803923f};
inline constexpr Color COLOR_HISTORY_SP_TOP_FIELD_LINE_LOCK{0, 0.4f, 0.4f};
inline constexpr Color COLOR_HISTORY_SP_TOP_FIELD_LINE_UNLOCK{0, 0.4f, 0.2509804f};

// Users, and the players who are none

/// A player who has not registered yet.
inline constexpr char NONE_SET_USER_ID[] = "-1";
inline constexpr char NPC_USER_ID[] = "-2";
inline constexpr char NPC_USER_ID_LOCAL_FRIEND_1[] = "-3";
inline constexpr char NPC_USER_ID_LOCAL_FRIEND_2[] = "-4";
inline constexpr int NPC_PHOTON_ID = -1;
inline constexpr char NPC_DEFAULT_NAME[] = "NPC";
inline constexpr char NPC_DEFAULT_LOCAL_FRIEND_1_NAME[] = "プレイヤー 1";
inline constexpr char NPC_DEFAULT_LOCAL_FRIEND_2_NAME[] = "プレイヤー 2";
inline constexpr int NPC_DEFAULT_LOCAL_FRIEND_1_ICON_INDEX = 3;
inline constexpr int NPC_DEFAULT_LOCAL_FRIEND_2_ICON_INDEX = 4;
/// The bits of a user's status.
inline constexpr int USER_STATUS_ACCOUNT_BAN = 1;
inline constexpr int USER_STATUS_ICON_LOCK = 2;
inline constexpr int USER_STATUS_NAME_LOCK = 4;
inline constexpr int USER_STATUS_ONLINE_LOCK = 8;
inline constexpr int USER_NAME_SIZE_MAX = 16;
/// A device's model as a user name: without blanks, and no longer than a name may be.
std::string DeviceNameAsUserName(std::string_view deviceName);
std::string DEFAULT_USER_NAME();

// Computer opponents, by their level from 0

/// The level of the computer that stands in for an online opponent.
inline constexpr int ONLINE_CPU_AI_LEVEL = 29;
std::string GetAiName(int level);
Gender GetAiGender(int level);
NpcIconType GetNpcIconType(int level);
/// How long the computer seems to think when it moves in a player's place: a fresh draw from 2.0 to 2.9 seconds.
float AI_PROXY_WAIT_TIME();

// Stamps and medals

inline constexpr int STAMP_CAP_NUM = 5;
inline constexpr int STAMP_ONE_TURN_NUM = 3;
inline constexpr std::array DEFAULT_STAMP_SET{StampType::HI, StampType::GET, StampType::GOOD, StampType::SURPRISE,
                                              StampType::CHICKEN};
/// By `MedalIndex`: the winning streak that earns the medal, and its sprite.
inline constexpr std::array MEDAL_BORDER{0, 1, 2, 3, 10, 20, 30, 50, 100};
inline constexpr std::array MEDAL_SP_NAME{"",          "medal_pink",   "medal_green",  "medal_blue", "medal_purple",
                                          "medal_red", "medal_copper", "medal_silver", "medal_gold"};
MedalIndex GetMedalIndex(int winningStreak);

// Online play

inline constexpr int PUN_SEND_RATE = 20;
inline constexpr float PAUSE_DELAY_EXIT_TIME = 10;
inline constexpr int PLAYER_NUM = 2;
inline constexpr int SPECTOR_NUM = 5;
inline constexpr int RANDAM_MUTCHI_MAX_PLAYER_NUM = PLAYER_NUM;
inline constexpr int RANDAM_MUTCHI_MAX_PLAYER_MAX = PLAYER_NUM + SPECTOR_NUM;
inline constexpr int RECONNECT_PLAYER_NUM = 1;
inline constexpr bool PHOTON_TRAFFIC_ENABLE = false;
inline constexpr int PHOTON_QUICK_RESEND_ATTEMPTS = 2;
inline constexpr int PHOTON_SENT_COUNT_ALLOWANCE = 7;
inline constexpr int RETRY_CNT_TARGET_JOIN = 3;
inline constexpr int RETRY_CNT_RANDOM_JOIN = 3;
inline constexpr int CAN_RETRY_BORDER_LINE = 2;
inline constexpr char ERROR_MAX_CCU_REACHED_MESSAGE[] =
    "現在サーバーが混み合っています\n時間をおいて接続してください。";
inline constexpr float PHOTON_DISSCONNECT_WAIT_TIME_FRIEND_PASSWORD = 20;
inline constexpr float LOBBY_LIST_UPDATE_TIME = 5;
inline constexpr int DEFAULT_LOBBY_VIEW_ROOM_MAX = 60;
/// The start of the lobby's name; empty for a mode that is not online.
std::string PHOTON_LOBBY_NAME(GameMode gameMode);

constexpr bool IsOnlineMode(GameMode gameMode) {
    return gameMode >= GameMode::ONLINE_FREE && gameMode <= GameMode::ONLINE_PASSWORD;
}

/// Whether games are played in this mode: it is not the replay, ALL or an unknown number.
constexpr bool IsPlayMode(GameMode gameMode) {
    return gameMode >= GameMode::ONLINE_FREE && gameMode <= GameMode::ARCADE;
}

/// A property's key as it travels.
std::string GetCPK(CustomPropertyKey key);
std::string GetPCPK(PlayerCustomPropertyKey key);

// The match screens

/// Empty for what is no way to play.
std::string GAME_MODE_NAME(GameMode gameMode);
inline constexpr float GAME_USER_ICON_SCALE_PLAYER = 0.8f;
inline constexpr float GAME_USER_ICON_SCALE_SPECTOR = 0.6f;
inline constexpr float GAME_RESULT_ONLINE_CHECK_TIME = 2;
inline constexpr float GAME_RESULT_KICK_WAIT_TIME = 30;
Vec3 GAME_PLAYER_INFO_POS_MY();
Vec3 GAME_PLAYER_INFO_POS_ENEMY();
inline constexpr Vec3 GAME_PLAYER_INFO_ICON_OFFSET_MY{-50, 0, 0};
inline constexpr Vec3 GAME_PLAYER_INFO_ICON_OFFSET_ENEMY{50, 0, 0};
inline constexpr Vec3 GAME_PLAYER_INFO_POS_OUT{3000, 3000, 0};
/// The seconds for a move when only one square is legal.
inline constexpr int TIME_LIMIT_ONE_MOVE = 5;
inline constexpr int TIME_LIMIT_READY = 10;

// The daily game, the collection and the history

inline constexpr int PIECE_X_NUM = 8;
inline constexpr int PIECE_Y_NUM = 8;
inline constexpr int PIECE_MAX = PIECE_X_NUM * PIECE_Y_NUM;
inline constexpr int DAILY_PIECE_NUM = PIECE_MAX;
inline constexpr int COLLECTION_NONE_ID = -1;
inline constexpr int FAVORITE_COUNTER_MAX = 5;
/// How dates are saved and sent.
inline constexpr char SORTABLE_DATE_FORMAT[] = "yyyy-MM-ddTHH:mm:ss";
inline constexpr std::array DAY_OF_WEEK_NAME_OMIT{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr std::array MONTH_NAME_OMIT{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Match rules. A rule's value is an index into its choices.

inline constexpr std::array ALL_RULES{Rule::LIMIT_TIME};
inline constexpr int NO_TIME_LIMIT = -1;
/// Seconds a move.
inline constexpr std::array RULE_TIME_LIMIT_VALUE{10, 20, 30, NO_TIME_LIMIT};
inline constexpr int RULE_SET_PAGE_MAX = 1;
std::string RULE_VIEW_NAME_JP(Rule rule);
std::string RULE_VIEW_NAME_EN(Rule rule);
/// The rule's choices as the player reads them; none for an unknown rule.
std::vector<std::string> RULE_ARROW_LIST(Rule rule);

}  // namespace luminar::Constants
