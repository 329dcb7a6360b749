#pragma once

#include <optional>
#include <string>

#include "match/data/BreakPlayData.h"
#include "ui/sound/SoundTypes.h"

namespace luminar {

/// How far a game against the computer has come that fills the wait for an opponent. The numbers travel.
enum class WaitNpcPlay { NONE = 0, PLAYING = 1, ENDED = 2 };

/// What all the sides of an online match need to know of the room's affairs.
struct OnlineFlags {
    /// Members who arrive may be given a role: no move is being animated, and no result is shown.
    bool playerEntoryFlg = false;
    /// The two battle players are still to be chosen.
    bool playerSelectFlg = false;
    /// This visit returns to a room after an interruption.
    bool reconnectFlg = false;
    /// The computer is battle player 2.
    bool onlineNpcPlayFlg = false;
    /// An interrupted game is being finished against the computer.
    bool onlineBreakPlayFlg = false;
    bool onlineRetryCanFlg = false;
    /// The player left through the menu; and did so as a battle player.
    bool menuReaveFlag = false;
    bool menuReavePlayerFlag = false;
    WaitNpcPlay onlineWaitNpcPlayState = WaitNpcPlay::NONE;
    /// Seconds that the computer seems to think when it moves for a player who has left.
    float proxyWaitTime = 0;

    bool IsWaitingGame() const { return onlineWaitNpcPlayState == WaitNpcPlay::PLAYING; }
};

/// The game that is being played, with its counters and flags: all the data that the parts of a match share.
struct Match : OnlineFlags {
    /// Until so many turns have been played, a game can be dropped without losing it.
    static constexpr int BINDING_TURNS = 2;

    GameMode gameMode = GameMode::ARCADE;
    /// None until the first game is set up.
    std::optional<Board> board;
    /// None in the modes that do not name moves.
    std::optional<TechniqueObject> techniqueObject;
    int aiLevelIndex = 0;
    /// Who has black.
    std::string startPlayUserId;
    /// Of a daily game. It is fixed when the game starts, whatever the calendar does meanwhile.
    DateTime dailyDate;

    /// A player on this device is to move.
    bool myTurnFlg = false;
    /// The mode's frame step runs.
    bool canUpdateFlg = false;
    bool retireFlg = false;

    float playTime = 0;
    /// The player's earlier games in this mode.
    int playCount = 0;
    /// 1 when the game began as a retry.
    int retry = 0;
    OnlineCounters counters;

    bool onlineFlg() const { return Constants::IsOnlineMode(gameMode); }
    bool IsLocalFriend() const { return gameMode == GameMode::LOCAL_FRIEND; }
    /// The ladder or the daily game.
    bool IsSolo() const { return gameMode == GameMode::ARCADE || gameMode == GameMode::DAILY; }
    /// A friend room or a password room.
    bool IsAmongFriends() const { return gameMode == GameMode::ONLINE_FRIEND || gameMode == GameMode::ONLINE_PASSWORD; }
    bool IsBinding() const { return board && board->turns >= BINDING_TURNS; }

    GridState ColorOf(std::string_view userId) const {
        return userId == startPlayUserId ? GridState::BLACK : GridState::WHITE;
    }
    /// Of the device's user.
    GridState MyColor() const;

    /// In a daily game: the daily month is no longer the server's.
    bool HasMonthChanged() const;

    /// The quieter music is for the player alone: against the computer, or watching a recorded game. Worked out where
    /// the music starts, rather than stored after each change of the mode or of the stand-in, so it never goes stale.
    BgmType bgmType() const {
        const bool alone = (!onlineFlg() && !IsLocalFriend()) || IsWaitingGame();
        return alone ? BgmType::GAME_OFFLINE : BgmType::GAME_ONLINE;
    }

    /// Sets the clocks and the counters of a whole game to 0.
    void SetInitOnlineData();
};

}  // namespace luminar
