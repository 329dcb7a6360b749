#pragma once

#include "results/SoloResultViewer.h"

namespace luminar {

class ResultPieces;

/// The result of a daily game. Until the day is cleared, winning takes a piece as well as more discs; the pieces won go
/// into the day's record and into the collection.
class GameResultDailyViewer final : public View<GameResultDailyViewer, SoloResultViewer> {
public:
    void Init() override;

private:
    void SetStartView() override;
    Routine StartViewScore() override;
    void SetButton() override;

    /// The player had every piece of the day before this game.
    bool clearFlg() const { return Count(outcome.hasPieceList) <= setUp.hasPieceNum; }
    void KeepWinnings() const;
    Routine TellClearedDay();
    Routine TellPiecesTaken();
    Routine TellNoPiece();
    Score ReportedScore() const;
    Until SetConnectObject();

    void OnTapRetry();

    Ref<ResultPieces> pieces;
    Ref<CommonNGUIButtonCircle> buttonNext;
};

}  // namespace luminar
