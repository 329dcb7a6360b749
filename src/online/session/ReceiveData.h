#pragma once

#include <memory>
#include <string>
#include <variant>

#include "match/data/GameState.h"
#include "realtime_wire/Properties.h"

namespace luminar {

/// What a queued message is, with the form of its data.
enum class ReceiveDataKey {
    NONE,
    SEND_LEAVE_PLAYER,           ///< Never queued.
    SEND_CHANGE_PLAYER_STATE,    ///< Never queued.
    REQ_GAME_START_DATA,         ///< The number of the actor who asks.
    SEND_GAME_START_DATA,        ///< Text: the start data.
    REQ_MASTER_GAME_STATE,       ///< Never queued.
    SEND_MASTER_GAME_STATE,      ///< Never queued.
    MOVABLE,                     ///< `ReadMove`.
    REQ_GAME_DATA,               ///< The number of the actor who asks.
    SEND_GAME_DATA,              ///< Text: the progress data.
    SEND_SET_LEAVE_FLG,          ///< A payload of a user id and a flag.
    SEND_SET_LEAVE_STATE,        ///< `ReadLeaveState`.
    SEND_LOSE_LEAVE_ROOM,        ///< Text: the own user id.
    SEND_FORCE_END_ROUND_STATE,  ///< Text: the message to show.
    SEND_GIVE_UP,                ///< `ReadGiveUp`.
    SEND_LEAVE_ROOM,             ///< Text: the leaving user's id.
    REQ_CAN_GAME_BACK,           ///< `ReadComebackRequest`.
    SEND_CAN_GAME_BACK,          ///< The number of a `CanBackState`.
    PUSH_STAMP,                  ///< `ReadStamp`.
};

/// A received remote call that waits for the game screen. Its sender had the right to send it and its values are in
/// range. Left to the screen are the start and progress data, and whether a move is legal and the sender's to make.
struct ReceiveData {
    struct Move {
        std::string gameTransactionId;
        int turn;
        int grid;
    };
    struct LeaveState {
        std::string userId;
        PlayerLeaveState state;
    };
    struct GiveUp {
        std::string gameTransactionId;
        std::string userId;
    };
    struct ComebackRequest {
        std::string userId;
        std::string gameTransactionId;
    };
    struct Stamp {
        std::string userId;
        int stampType;
    };

    /// A payload: Base64 of a call's arguments as `BinaryWriter` writes them.
    static std::string EncodePayload(const RemoteArguments& arguments);

    int number() const { return std::get<std::int32_t>(data); }
    const std::string& text() const { return std::get<std::string>(data); }
    Move ReadMove() const;
    LeaveState ReadLeaveState() const;
    GiveUp ReadGiveUp() const;
    ComebackRequest ReadComebackRequest() const;
    Stamp ReadStamp() const;

    /// A move counts only from the player to move, or from the master, whose computer plays for the absent.
    bool IsFromMasterOr(const std::string& userId) const { return fromMaster || senderUserId == userId; }

    ReceiveDataKey key = ReceiveDataKey::NONE;
    std::variant<std::int32_t, std::string> data;
    std::string senderUserId;
    bool fromMaster = false;
};

/// Messages are told apart by identity: two equal ones are still two.
using ReceivedItem = std::shared_ptr<const ReceiveData>;
using ReceiveDataList = std::vector<ReceivedItem>;

}  // namespace luminar
