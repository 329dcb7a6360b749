#pragma once

#include <optional>

#include "modes/ready/SoloReadyViewer.h"

namespace luminar {

class GameReadyArcadeConfirmDialog;
class GameReadyArcadeListViewer;

/// The ready screen of the challenge ladder. When it comes back after a game, it celebrates the stars and the area
/// that were won.
class GameReadyArcadeViewer final : public View<GameReadyArcadeViewer, SoloReadyViewer> {
public:
    void Init(int panelBaseDepth) override;
    int SetDepth(int depth) override;

    /// Notes how the ladder stands as a game on `level` begins. START does so itself: call it for a resumed game.
    void RememberStart(int level);

private:
    /// The ladder as it stood when the last game began.
    struct Standing {
        int selectLevel;
        int starNum;
        int openPageMax;
    };

    void ShowBoard() override;
    void HideBoard() override;
    void SetBoardHitEnable(bool enabled) override;
    Routine Greet() override;
    void OnClickArrowConfirmDialog(ArrowType arrowType) override;
    void OnStartGame() override;

    Routine Celebrate(Standing before);
    void SelectLevel(int level);
    void OnClickLevel(int level);

    Ref<GameReadyArcadeListViewer> viewerLevelList;
    Ref<GameReadyArcadeConfirmDialog> dialogConfirm;
    std::optional<Standing> prev;
};

}  // namespace luminar
