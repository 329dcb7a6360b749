/*
 * Spells the keys of the posted forms in one place. ConnectJsonObject::SetTypeFormPrefixData puts
 * several of the first group into every form, and the code that makes a particular request adds
 * the rest. Only the strings travel: a constant can be renamed freely, but a changed string no
 * longer matches what the server reads.
 */
#pragma once

/// The names of the form fields that the game server reads.
namespace luminar {

// The player and the device
inline constexpr char CSK_USER_ID[] = "userid";
// Filled from NativeUtilLib::GetUniqueId().
inline constexpr char CSK_APP_ID[] = "appid";
inline constexpr char CSK_APP_VER[] = "appver";
// Comes from GlobalData's serverConstantsData, the object that HandOut fills from the CRK_DEFINE
// block.
inline constexpr char CSK_SERVER_CONST_VER[] = "cver";
inline constexpr char CSK_OS[] = "os";
inline constexpr char CSK_OS_VER[] = "osver";
inline constexpr char CSK_DEVICE[] = "device";
inline constexpr char CSK_RES_VER[] = "resver";
// Reports MST_DATA_VER, which HandOutMasters raises only after the tables are written, so a failed
// update is not reported as done.
inline constexpr char CSK_MST_VER[] = "mstver";
inline constexpr char CSK_CODE[] = "code";
// Carries the inheritCount of CustomerCodeData.
inline constexpr char CSK_TC[] = "tc";
inline constexpr char CSK_NAME[] = "name";
inline constexpr char CSK_USER_NAME[] = "username";
inline constexpr char CSK_ICON[] = "icon";
inline constexpr char CSK_ICON_VER[] = "iconver";
// Left out of the form while the token is empty.
inline constexpr char CSK_TOKEN[] = "token";

// Reports of games
inline constexpr char CSK_LEVEL[] = "level";
inline constexpr char CSK_PLAY_COUNT[] = "pc";
inline constexpr char CSK_USE_LIFE[] = "life";
inline constexpr char CSK_DAILY_ID[] = "did";
inline constexpr char CSK_GAME_STATUS[] = "status";
inline constexpr char CSK_GAME_TYPE[] = "gt";
inline constexpr char CSK_GAME_RESULT[] = "result";
inline constexpr char CSK_OPP_ID[] = "oppid";
inline constexpr char CSK_CONTINUE[] = "continue";
inline constexpr char CSK_INIT_SCORE[] = "ini_sc";
inline constexpr char CSK_PIECE[] = "piece";
inline constexpr char CSK_STONE[] = "stone";
inline constexpr char CSK_BLACK_NUMBER[] = "bnum";
inline constexpr char CSK_WHITE_NUMBER[] = "wnum";
inline constexpr char CSK_TURN[] = "turn";
inline constexpr char CSK_PLAY_TIME[] = "ptime";
inline constexpr char CSK_RETRY[] = "retry";
// The same string as CSK_GAME_RESULT, so the server cannot tell the two apart by key; a form
// should hold one of them.
inline constexpr char CSK_RESULT[] = "result";
inline constexpr char CSK_HISTORY[] = "history";
inline constexpr char CSK_RATE_TIME_ALL[] = "rta";
inline constexpr char CSK_NUM_AUTO_TURN[] = "nat";
inline constexpr char CSK_NUM_STAMP_ALL[] = "nsa";
inline constexpr char CSK_NUM_STAMP_TURN[] = "nst";

// The collection
inline constexpr char CSK_ID[] = "id";
inline constexpr char CSK_OPEN_DATE[] = "opendate";
inline constexpr char CSK_GET_LIST[] = "getlist";
inline constexpr char CSK_SET_LIST[] = "setlist";
inline constexpr char CSK_NEW_LIST[] = "newlist";

// News, gifts and errors
inline constexpr char CSK_NEWS_ID[] = "newsid";
inline constexpr char CSK_NOTICE_ID[] = "noticeid";
inline constexpr char CSK_GIFT_ID[] = "giftid";
inline constexpr char CSK_ERROR[] = "error";
// The same string as CSK_ERROR: the two constants name one field.
inline constexpr char CSK_ERROR_MESSAGE[] = "error";
inline constexpr char CSK_ERROR_TYPE[] = "type";
inline constexpr char CSK_ERROR_NOTE[] = "note";

// Other users
inline constexpr char CSK_TARGET_USER_ID[] = "targetid";
inline constexpr char CSK_GAMEDATA_FLG[] = "gamedata_flag";
inline constexpr char CSK_RECORD_FLG[] = "record_flag";
inline constexpr char CSK_TARGET_USER_IDS[] = "targetids";
inline constexpr char CSK_FRIEND_ID[] = "friendid";
inline constexpr char CSK_FRIEND_CODE[] = "fcode";
inline constexpr char CSK_FRIEND_BLOCK_REASON[] = "reason";

// Missions
inline constexpr char CSK_MISSION_ID_LIST[] = "ids";

// Rankings
inline constexpr char CSK_RANKING_TYPE[] = "rtype";
inline constexpr char CSK_RANKING_CATEGORY[] = "stype";
inline constexpr char CSK_RANKING_VIEW_TYPE[] = "vtype";
inline constexpr char CSK_RANKING_NUM[] = "rnum";
inline constexpr char CSK_RANKING_EVENT_SORT[] = "sort";
inline constexpr char CSK_RANKING_EVENT_TERM[] = "term";
inline constexpr char CSK_RANKING_EVENT_ID[] = "evid";
inline constexpr char CSK_RANKING_EVENT_CON_ID[] = "conid";

// Reviews
inline constexpr char CSK_REVIEW_TRG_ID[] = "trgid";
// Also "result", like CSK_RESULT and CSK_GAME_RESULT; the kind of request tells the server which
// is meant.
inline constexpr char CSK_REVIEW_RESULT[] = "result";
inline constexpr char CSK_REVIEW_OFF[] = "rwdoff";

}  // namespace luminar
