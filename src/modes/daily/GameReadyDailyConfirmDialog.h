#pragma once

#include "modes/data/DailyData.h"
#include "modes/ready/OpponentDialog.h"

namespace luminar {

/// Presents one day of the calendar with its pieces, and turns the day's colour rule into the player's colour.
class GameReadyDailyConfirmDialog final : public View<GameReadyDailyConfirmDialog, OpponentDialog> {
public:
    void Init();
    int SetDepth(int depth) override { return ChainDepth(depth, dialog, spLock, dialogLock); }
    /// Settles the colour anew: a random one is drawn again, and a free choice goes back to black.
    void SetData(const DailyData& dailyData);

private:
    void OnClickColor() override;
    void ShowPieces(int won, int total);
    void SetColorText();
    Routine ShowLockMessage();

    Ref<CommonNGUINumberLabel> numlabelDay;
    std::vector<Ref<CommonNGUISprite>> spPieceBases;
    std::vector<Ref<CommonNGUISprite>> spPieces;
    Ref<CommonNGUISprite> spLock;
    Ref<CommonNGUIDialog> dialogLock;
    DailyData::SelectColorType colorRule = DailyData::SelectColorType::SELECT;
};

}  // namespace luminar
