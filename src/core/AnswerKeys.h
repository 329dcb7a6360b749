#pragma once

/// The names in the game server's answers that the request client and the records of the whole game read: the
/// "system" block, the final notices, and each block that an answer hands to its owner. The owners name the members
/// inside their own blocks.
namespace luminar {

// In every answer
inline constexpr char CRK_SYSTEM[] = "system";
inline constexpr char CRK_SYSTEM_RESPONSE[] = "response";
inline constexpr char CRK_SYSTEM_DATE[] = "date";
inline constexpr char CRK_SYSTEM_TOKEN[] = "token";

// The notices after which the game cannot go on
inline constexpr char CRK_MAINTENANCE[] = "maintenance";
inline constexpr char CRK_MAINTENANCE_TYPE[] = "type";
inline constexpr char CRK_MAINTENANCE_START[] = "start";
inline constexpr char CRK_MAINTENANCE_END[] = "end";
inline constexpr char CRK_MAINTENANCE_BODY[] = "body";
inline constexpr char CRK_UPDATE_APP[] = "update_app";
inline constexpr char CRK_UPDATE_APP_TEXT[] = "ver_app_text";

// The blocks of a success, in the order in which they are handed out
inline constexpr char CRK_DEFINE[] = "define";
inline constexpr char CRK_LIFEDATA[] = "life_data";
inline constexpr char CRK_LIFEDATA_CURRENT[] = "life_current";
inline constexpr char CRK_LIFEDATA_TIME[] = "life_time";
inline constexpr char CRK_USERDATA[] = "user_data";
inline constexpr char CRK_TRANSCODE[] = "transcode";
inline constexpr char CRK_MST_DATA[] = "mst_data";
inline constexpr char CRK_MST_DATA_VERSION[] = "ver_mst";
inline constexpr char CRK_MST_DATA_DAILY_DATA[] = "daily_data";
inline constexpr char CRK_MST_DATA_MISSION_DATA[] = "mission_data";
inline constexpr char CRK_MST_DATA_COLLECTION_DATA[] = "collection_data";
inline constexpr char CRK_RESOURCE[] = "resource";
inline constexpr char CRK_TRIGGER_DATA[] = "trigger_data";
inline constexpr char CRK_AD_DATA[] = "ad_data";
inline constexpr char CRK_GAME_RECORD[] = "game_record";
inline constexpr char CRK_GAME_RECORD_CHALLENGE[] = "challenge";
inline constexpr char CRK_GAME_RECORD_DAILY[] = "daily";
inline constexpr char CRK_GAME_RECORD_MISSION[] = "mission";
inline constexpr char CRK_GAME_RECORD_COLLECTION[] = "collection";
inline constexpr char CRK_GAME_RECORD_HISTORY[] = "history";
inline constexpr char CRK_GAME_USER_RECORD_FREE[] = "freematch";
inline constexpr char CRK_GAME_USER_RECORD_TOURNAMENT[] = "tournament";
inline constexpr char CRK_GAME_USER_RECORD_FRIEND[] = "friend";
inline constexpr char CRK_GAME_USER_RECORD_PASSWORD[] = "password";
inline constexpr char CRK_GAME_USER_RECORD_CHALLENGE[] = "challenge_all";
inline constexpr char CRK_GAME_USER_RECORD_DAILY[] = "daily_all";
inline constexpr char CRK_GAME_USER_RECORD_LOCAL[] = "local_all";
inline constexpr char CRK_TARGET_DATA[] = "target_data";
inline constexpr char CRK_FRIEND[] = "friend";
inline constexpr char CRK_BLOCK[] = "block";
inline constexpr char CRK_BLOCK_ID[] = "id";
inline constexpr char CRK_GIFT[] = "gift";
inline constexpr char CRK_NEWS[] = "news";
inline constexpr char CRK_NEWS_ALL[] = "all";
inline constexpr char CRK_NEWS_PERSON[] = "person";
inline constexpr char CRK_EVENT_DATA[] = "event_data";
inline constexpr char CRK_EVENT_DATA_MASTER[] = "master";
inline constexpr char CRK_EVENT_DATA_CONST[] = "const";
inline constexpr char CRK_RANKING[] = "ranking";
inline constexpr char CRK_EVENT_USER[] = "event_user";
inline constexpr char CRK_EVENT_RANKING[] = "event_ranking";
inline constexpr char CRK_CHALLENGE_PROGRESS[] = "challenge_progress";
inline constexpr char CRK_NGWORD[] = "ngword";
inline constexpr char CRK_SERVER_SWITCH[] = "switch";

}  // namespace luminar
