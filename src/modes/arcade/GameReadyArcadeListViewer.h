#pragma once

#include <vector>

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class GameReadyArcadeListContainer;
class ReadyBoard;

/// The ladder as pages of 25 levels, which the player's stars open one after another. It reopens on the page that was
/// last chosen in this run.
class GameReadyArcadeListViewer final : public View<GameReadyArcadeListViewer> {
public:
    /// The action is given the level from 0.
    void Init(Callback<int> onClickAction);
    int SetDepth(int depth) override;
    void SetHitEnable(bool enabled);

    /// Shows the record as it is now.
    void UpdateArcadeData();
    void SetTargetLevelPage(int level);
    /// The last page that is shown as open.
    int openPageMax() const { return lastOpenPage; }

    /// Both go round the open levels.
    int GetOpenNextLevel(int level) const;
    int GetOpenPrevLevel(int level) const;

    /// Lands the new stars of a level of the present page, and counts the total up.
    Routine StartTargetLevelGetStar(int level, int prevStarNum);
    /// Turns to the page before the one that has just opened, and melts the lock on its arrow.
    Routine StartUnlockAnimetion();

private:
    void CreatePager();
    void TurnTo(int newPage);
    void SetPage();
    int OpenLevelCount() const;
    void OnClickArrow(ArrowType arrowType);
    void ShowLockMessage();

    Ref<ReadyBoard> board;
    std::vector<Ref<CommonNGUISprite>> spPlates;
    std::vector<Ref<GameReadyArcadeListContainer>> levels;
    Ref<CommonNGUIArrowObject> arrowLeft;
    Ref<CommonNGUIArrowObject> arrowRight;
    Ref<CommonNGUISprite> spPageLock;
    Ref<CommonNGUISprite> spUnPageLockAdd;
    Ref<CommonNGUISprite> spBottomLight;
    Ref<CommonNGUINumberLabel> numlabelNowPage;
    Ref<CommonNGUINumberLabel> numlabelMaxPage;
    Ref<CommonNGUINumberLabel> numlabelBottomStar;
    Ref<CommonNGUIDialog> dialogMsg;
    int page = 0;
    int lastOpenPage = 0;
};

}  // namespace luminar
