#pragma once

#include "base/DateTime.h"

namespace luminar::server {

/// The result codes that the game server gives.
enum class ResponseCode {
    SUCCESS = 200,
    UNKNOWN_CALLER = 201,
    NAME_EMPTY = 202,
    NAME_TOO_LONG = 203,
    NAME_FORBIDDEN = 204,
    USED_TRANSFER_CODE = 207,
    WRONG_TRANSFER_CODE = 208,
    ACCOUNT_MOVED = 210,
    TOO_MANY_FRIENDS = 212,
    TARGET_HAS_TOO_MANY_FRIENDS = 213,
    ALREADY_ANSWERED = 214,
    NO_MOVIE_NOW = 216,
    TOO_MANY_BLOCKS = 222,
    BAD_REQUEST = 400,
    UNKNOWN_GAME_TYPE = 401,
    UNKNOWN_RESULT = 402,
    UNKNOWN_RANKING = 403,
    UNKNOWN_SCORE = 404,
    SERVER_FAULT = 410,
    BAD_ICON = 430,
    TOO_MANY_GUESSES = 500,
    BANNED = 501,
    BANNED_FOR_ICON = 502,
    BANNED_FOR_NAME = 503,
    UNKNOWN_TARGET = 510,
    UNKNOWN_FRIEND_CODE = 512,
    BARRED_FROM_PLAYING = 513,
    MAINTENANCE = 900,
    UPDATE_REQUIRED = 901,
};

/// Thrown to end a request with this code. Whatever it had changed is undone.
struct Refusal {
    ResponseCode code;
};

inline void Require(bool condition, ResponseCode otherwise = ResponseCode::BAD_REQUEST) {
    if (!condition) throw Refusal{otherwise};
}

/// Thrown to turn a request away for a while, with HTTP's "429 Too Many Requests" and no code: the game takes that as
/// a failed exchange and offers to send it again. Whatever it had changed is undone.
struct TryLater {
    TimeSpan wait;
};

}  // namespace luminar::server
