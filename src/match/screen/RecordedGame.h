#pragma once

#include "match/MatchPart.h"

namespace luminar {

class GameHistoryLeaveConfirmDialog;
class ScreenController;

/// The scene when it only replays a game from the history: the board, the viewer, and a question before leaving.
class RecordedGame final : public MatchPart {
public:
    using MatchPart::MatchPart;

    /// Takes the game out of `GlobalData`, builds the screen, and enters VIEW_HISTORY.
    Routine StartInitHistory(Ref<ScreenController> scene);

private:
    void OnBack();
    void OnStay();

    Ref<GameHistoryLeaveConfirmDialog> dialogHistoryLeaveConfirm;
};

}  // namespace luminar
