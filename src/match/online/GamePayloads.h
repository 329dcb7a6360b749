#pragma once

#include <array>
#include <optional>

#include "base/OrderedMap.h"
#include "match/Match.h"
#include "match/data/GameState.h"
#include "online/session/GamePlayerData.h"

namespace luminar {

/// By user id. A player who is present has no entry.
using LeaveStates = OrderedMap<std::string, PlayerLeaveState>;

/// What the master tells a battle player of a new game.
struct StartData {
    std::string gameTransactionId;
    std::string startPlayUserId;

    std::string Encode() const;
    /// Nothing for a text that is no such data.
    static std::optional<StartData> Decode(std::string_view text);
};

/// A running game, as the master sends it to a spectator or to a player who comes back.
struct ProgressData {
    struct Player {
        std::string userId;
        int photonPlayerId = Constants::NPC_PHOTON_ID;
        std::string userName;
        GamePlayerData::State playerState{};
        GameState gameState{};
        GameMode gameMode{};

        static Player Of(const GamePlayerData& record);
    };

    StartData start;
    std::array<Player, Constants::PLAYER_NUM> players;
    Board board;
    LeaveStates leaveStates;
    WaitNpcPlay onlineWaitNpcPlayState = WaitNpcPlay::NONE;
    std::optional<TechniqueObject> techniqueObject;

    std::string Encode() const;
    /// Nothing unless the text describes a game that can go on, at the start of a turn, between two players.
    static std::optional<ProgressData> Decode(std::string_view text);
};

}  // namespace luminar
