#pragma once

#include <string_view>

namespace luminar {

/// The kinds of request that the game server answers in JSON.
enum class ConnectType {
    NONE,
    BOOT,
    CREATE_USER,
    READ_NEWS,
    READ_NOTICE,
    CHANGE_NAME,
    IN_ROOM,
    LEAVE_ROOM,
    START_GAME_ONLINE,
    END_GAME_ONLINE,
    LOAD_DATA_CHALLENGE,
    END_GAME_CHALLENGE,
    LOAD_DATA_DAILY,
    END_GAME_DAILY,
    END_GAME_LOCAL,
    LOAD_DATA_COLLECTION,
    SAVE_DATA_COLLECTION,
    LOAD_DATA_MISSION,
    SAVE_DATA_MISSION,
    LOAD_DATA_HISTORY,
    FLAG_DATA_HISTORY,
    SEND_ERROR_LOG,
    CHNAGE_ICON,
    GET_USER_INFO,
    REQUEST_FRIEND,
    CANCEL_FRIEND,
    REMOVE_FRIEND,
    BLOCK_USER,
    UNBLOCK_USER,
    GET_FLIEND_LIST,
    GET_TARGET_BLOCK_LIST,
    SEARCH_USER,
    GET_INHERIT_CODE,
    EXEC_INHERIT_CODE,
    GET_RANKING,
    GET_EVENT_RANKING,
    SELECT_EVENT_RANKING,
    START_VIEW_AD_MOVIE,
    END_VIEW_AD_MOVIE,
    GET_GIFT,
    WRITE_REVIEW,
    GIFT_REVIEW,
    GET_NG_WORD_LIST = 44,
    DEBUG_ADD_TICKET,
    DEBUG_DELETE_TICKET,
    DEBUG_INIT_MISSION,
    DEBUG_INIT_COLLECTION,
    RESUME,
};

/// A kind of request, with its name for the log and its path under the server's address.
struct ConnectTypeData {
    ConnectType type;
    std::string_view name;
    std::string_view typeAction;

    /// Throws for NONE.
    static const ConnectTypeData& Of(ConnectType type);
};

}  // namespace luminar
