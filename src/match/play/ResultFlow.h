#pragma once

#include "match/MatchPart.h"

namespace luminar {

class DailyPieces;
class GameSetUp;
class MatchDialogs;

/// What follows the last move: the history, the result screen, and where its buttons lead.
class ResultFlow final : public MatchPart {
public:
    ResultFlow(MatchHost& host, MatchDialogs& dialogs, GameSetUp& setUp, DailyPieces& pieces)
        : MatchPart(host), dialogs(dialogs), setUp(setUp), pieces(pieces) {}

    void StartViewResult();

    void OnClickResultNext();
    void OnClickResultRetry();
    void OnClickResultBack();
    void OnClickResultCheck(Action onBack);

private:
    void RetryOnline();
    Routine ReturnToReady();
    Routine ShowInterstancilMovie();

    MatchDialogs& dialogs;
    GameSetUp& setUp;
    DailyPieces& pieces;
};

}  // namespace luminar
