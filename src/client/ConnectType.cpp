/*
 * Maps each kind of request to the name written to the log and the path it is posted to.
 * ConnectJsonObject looks a kind up through ConnectTypeData::Of when it logs or builds an address.
 * The table is constant and searched from the top, so it needs no setting up, and its order does
 * not affect the result while each kind has one row. A new ConnectType needs a row here, or its
 * first lookup throws.
 */
#include "client/ConnectType.h"

#include <stdexcept>

namespace luminar {
namespace {

using enum ConnectType;

// The paths have no leading slash and ConnectJsonObject::Url adds none, so the base address must
// end with one: CHANGE_NAME gives the base followed by index.php/user/cname. Each kind but NONE
// has a row, the debug kinds included.
constexpr ConnectTypeData CONNECT_TYPE_DATA[] = {
    {BOOT, "BOOT", "index.php/boot/top"},
    {CREATE_USER, "CREATE_USER", "index.php/create/top"},
    {READ_NEWS, "READ_NEWS", "index.php/trigger/rnews"},
    {READ_NOTICE, "READ_NOTICE", "index.php/trigger/rnotice"},
    {CHANGE_NAME, "CHANGE_NAME", "index.php/user/cname"},
    {IN_ROOM, "IN_ROOM", "index.php/er/top"},
    {LEAVE_ROOM, "LEAVE_ROOM", "index.php/lr/top"},
    {START_GAME_ONLINE, "START_GAME_ONLINE", "index.php/gms/top"},
    {END_GAME_ONLINE, "END_GAME_ONLINE", "index.php/gme/top"},
    {LOAD_DATA_CHALLENGE, "LOAD_DATA_CHALLENGE", "index.php/challenge/load"},
    {END_GAME_CHALLENGE, "END_GAME_CHALLENGE", "index.php/challenge/finish"},
    {LOAD_DATA_DAILY, "LOAD_DATA_DAILY", "index.php/daily/load"},
    {END_GAME_DAILY, "END_GAME_DAILY", "index.php/daily/finish"},
    {END_GAME_LOCAL, "END_GAME_LOCAL", "index.php/local/finish"},
    {LOAD_DATA_COLLECTION, "LOAD_DATA_COLLECTION", "index.php/collection/load"},
    {SAVE_DATA_COLLECTION, "SAVE_DATA_COLLECTION", "index.php/collection/save"},
    {LOAD_DATA_MISSION, "LOAD_DATA_MISSION", "index.php/mission/load"},
    {SAVE_DATA_MISSION, "SAVE_DATA_MISSION", "index.php/mission/save"},
    {LOAD_DATA_HISTORY, "LOAD_DATA_HISTORY", "index.php/history/load"},
    {FLAG_DATA_HISTORY, "FLAG_DATA_HISTORY", "index.php/history/flag"},
    {SEND_ERROR_LOG, "SEND_ERROR_LOG", "index.php/log/error"},
    {CHNAGE_ICON, "CHNAGE_ICON", "index.php/user/cicon"},
    {GET_USER_INFO, "GET_USER_INFO", "index.php/user/get"},
    {REQUEST_FRIEND, "REQUEST_FRIEND", "index.php/friend/apply"},
    {CANCEL_FRIEND, "CANCEL_FRIEND", "index.php/friend/cancel"},
    {REMOVE_FRIEND, "REMOVE_FRIEND", "index.php/friend/remove"},
    {BLOCK_USER, "BLOCK_USER", "index.php/friend/block"},
    {UNBLOCK_USER, "UNBLOCK_USER", "index.php/friend/unblock"},
    {GET_FLIEND_LIST, "GET_FLIEND_LIST", "index.php/friend/get"},
    {GET_TARGET_BLOCK_LIST, "GET_TARGET_BLOCK_LIST", "index.php/friend/blocklist"},
    {SEARCH_USER, "SEARCH_USER", "index.php/friend/search"},
    {GET_INHERIT_CODE, "GET_INHERIT_CODE", "index.php/trcode/top"},
    {EXEC_INHERIT_CODE, "EXEC_INHERIT_CODE", "index.php/trans/top"},
    {GET_RANKING, "GET_RANKING", "index.php/ranking/get"},
    {GET_EVENT_RANKING, "GET_EVENT_RANKING", "index.php/ranking/event"},
    {SELECT_EVENT_RANKING, "SELECT_EVENT_RANKING", "index.php/user/eventselect"},
    {START_VIEW_AD_MOVIE, "START_VIEW_AD_MOVIE", "index.php/ad/start"},
    {END_VIEW_AD_MOVIE, "END_VIEW_AD_MOVIE", "index.php/ad/end"},
    {GET_GIFT, "GET_GIFT", "index.php/gift/receive"},
    {WRITE_REVIEW, "WRITE_REVIEW", "index.php/trigger/extr"},
    {GIFT_REVIEW, "GIFT_REVIEW", "index.php/trigger/gift_review"},
    {GET_NG_WORD_LIST, "GET_NG_WORD_LIST", "index.php/word/ngmst"},
    {DEBUG_ADD_TICKET, "DEBUG_ADD_TICKET", "index.php/debug/at"},
    {DEBUG_DELETE_TICKET, "DEBUG_DELETE_TICKET", "index.php/debug/dt"},
    {DEBUG_INIT_MISSION, "DEBUG_INIT_MISSION", "index.php/debug/dm"},
    {DEBUG_INIT_COLLECTION, "DEBUG_INIT_COLLECTION", "index.php/debug/dc"},
    {RESUME, "RESUME", "index.php/resume/top"},
};

}  // namespace

// Compares types instead of using the value as an index, because the values have a gap:
// GIFT_REVIEW is 41 and GET_NG_WORD_LIST is 44, though their rows are neighbours, 40 and 41
// counting from 0.
const ConnectTypeData& ConnectTypeData::Of(ConnectType type) {
    for (const ConnectTypeData& data : CONNECT_TYPE_DATA) {
        if (data.type == type) return data;
    }
    // Reached when Connect is called before Init, while connectType is still NONE.
    throw std::logic_error("a request was sent without a kind");
}

}  // namespace luminar
