#pragma once

#include "match/MatchPart.h"

namespace luminar {

class DailyPieces;
class MatchSetUp;
class MatchDialogs;
struct GameOutcome;

/// What follows the last move: the history, the result screen, and where its buttons lead.
class ResultFlow final : public MatchPart {
public:
    ResultFlow(MatchHost& host, MatchDialogs& dialogs, MatchSetUp& setUp, DailyPieces& pieces)
        : MatchPart(host), dialogs(dialogs), setUp(setUp), pieces(pieces) {}

    void StartViewResult();

    void OnClickResultNext();
    void OnClickResultRetry();
    void OnClickResultBack();
    void OnClickResultCheck(Action onBack);

private:
    GameOutcome MakeOutcome() const;
    void SettleOnline(GameOutcome& outcome);
    void AddToHistory(GameOutcome& outcome) const;
    void RetryOnline();
    Routine ReturnToReady();

    MatchDialogs& dialogs;
    MatchSetUp& setUp;
    DailyPieces& pieces;
};

}  // namespace luminar
