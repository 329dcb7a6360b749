#pragma once

#include <string>

#include "core/Constants.h"

namespace luminar {

class MyJsonObject;

/// The numbers by which the server tunes the game. The values below hold until its first answer.
struct ServerConstantsData {
    int constVer = Constants::SERVER_CONSTANTS_VERSION;
    int lifeRecoveryMax = 1;     ///< lives recover by the clock only up to this count
    int lifeRecoveryTime = 300;  ///< seconds a life
    int friendMax = 0;
    int adMovieGiftNum = 1;       ///< lives for watching a movie
    int adMovieLimit = 0;         ///< a movie is offered only below this many lives
    int adMovieViewRate = 0;      ///< seconds between two rewards
    int playEndInterAdCount = 0;  ///< plays between two interstitials; 0 is never
    int playEndMovieAdCount = 0;  ///< the same for movies
    bool reviewOffFlg = true;     ///< no survey and no review prompt
    int reviewLife = 0;
    int review_interval = 0;     ///< minutes until a postponed review prompt
    int prereview_interval = 0;  ///< minutes until the survey
    int blockMax = 100;
    int lobbyViewNum = Constants::DEFAULT_LOBBY_VIEW_ROOM_MAX;  ///< 0 or less lists every room
    std::string download_url;                                   ///< where the collection's pictures are
    int canRetryBorderLine = Constants::CAN_RETRY_BORDER_LINE;  ///< the winning streak worth sharing

    /// Takes an answer's "define" block.
    void ReadResponce(const MyJsonObject& define);
};

}  // namespace luminar
