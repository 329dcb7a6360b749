#pragma once

#include "realtime_wire/Properties.h"

namespace luminar {

/// What a new room is made with, and what its master may change later.
struct RoomOptions {
    std::uint8_t maxPlayers = 0;
    PropertyTable properties;
    std::vector<std::string> listedKeys;  ///< The properties that the lobby shows and that a random join compares.
};

/// A room as the lobby lists it.
struct RoomInfo {
    std::string name;
    std::uint8_t maxPlayers = 0;
    std::uint8_t playerCount = 0;
    PropertyTable properties;  ///< The listed ones only.
    bool removedFromList = false;
};

/// Who receives a remote call.
enum class CallTarget : std::int32_t { ALL, OTHERS, MASTER };

/// Why a room could not be created or joined.
enum class RoomError : std::int32_t {
    INVALID_OPTIONS = 1,
    NAME_TAKEN = 2,
    FULL = 3,
    NOT_PERMITTED = 4,
    NO_MATCH = 5,
    DOES_NOT_EXIST = 32758,
};

enum class DisconnectCause : std::int32_t {
    BY_CLIENT,          ///< This side asked for it.
    CANNOT_CONNECT,     ///< No service answered, or its certificate was not trusted.
    NOT_AUTHORISED,     ///< The token is not this user's.
    SERVICE_FULL,       ///< The service carries as many players as it may.
    CONNECTION_LOST,    ///< The connection broke or fell silent.
    REPLACED,           ///< The same user connected again.
    CLOSED_BY_MASTER,   ///< The room's master sent this member away.
    PROTOCOL_VIOLATED,  ///< A message was malformed, out of turn, too large or one too many.
};

}  // namespace luminar
