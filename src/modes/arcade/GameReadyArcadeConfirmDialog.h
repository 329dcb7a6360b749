#pragma once

#include "modes/data/ArcadeData.h"
#include "modes/ready/OpponentDialog.h"

namespace luminar {

/// Presents one level of the ladder, with how the world has fared on it. The player chooses his colour.
class GameReadyArcadeConfirmDialog final : public View<GameReadyArcadeConfirmDialog, OpponentDialog> {
public:
    void Init();
    void SetData(const ArcadeData::Data& arcadeData);

private:
    void OnClickColor() override;
    void SetColorText();

    Ref<CommonNGUILabel> labelWorldChallenge;
    Ref<CommonNGUILabel> labelWorldClear;
};

}  // namespace luminar
