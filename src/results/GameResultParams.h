#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/Constants.h"
#include "platform/scene/Callback.h"

namespace luminar {

/// What a result screen asks of the match.
struct GameResultActions {
    Action onNext;
    Action onRetry;
    Action onBack;
    /// Shows the finished game move by move, and calls its argument when the player comes back.
    Callback<Action> onCheck;
    /// The server has been told of the game, so its count of the player's games is a new one.
    Action setPlayCount;
};

/// What is known of a game when it is set up.
struct GameSetUp {
    std::string userIdBlack = Constants::NONE_SET_USER_ID;
    std::string userIdWhite = Constants::NONE_SET_USER_ID;
    /// From 0.
    int aiLevel = 0;
    /// The day of a daily game, as it was when the game began, and how many of its pieces the player had then.
    DateTime dailyDate;
    int hasPieceNum = 0;
    /// The opponent is the computer that plays while an online room waits for somebody.
    bool waitNpcPlayFlg = false;
};

/// How a game ended.
struct GameOutcome {
    int numBlack = 0;
    int numWhite = 0;
    bool retireFlg = false;
    int turn = 0;
    /// In seconds.
    float playTime = 0;
    /// 1 when the game began as a retry.
    int retry = 0;
    int playCount = 0;
    /// Its entry in the history, if it has one.
    std::optional<std::string> history;

    /// A daily game: the indexes of the pieces that it yields, and for every piece of the day 1 if the player now owns
    /// it, else 0.
    std::vector<int> getPieceList;
    std::vector<int> hasPieceList;

    /// An online game.
    std::string playerNameBlack;
    std::string playerNameWhite;
    /// The share of the time allowed that the player used, in percent.
    int thinkingTime = 0;
    int thinkingTimeLimitCounter = 0;
    int stampCounter = 0;
    int stampOverCounter = 0;
};

}  // namespace luminar
