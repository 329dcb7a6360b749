#pragma once

#include "results/SoloResultViewer.h"

namespace luminar {

/// The result of a game on the ladder. It books the game in the level's record at once; the server's answer to the
/// report then has the last word.
class GameResultArcadeViewer final : public View<GameResultArcadeViewer, SoloResultViewer> {
public:
    void Init() override;

private:
    void SetStartView() override;
    Routine StartViewScore() override;
    void SetButton() override;
    void UpdateRecord() const;
    Until SetConnectObject();

    Ref<CommonNGUIButtonCircle> buttonNext;
};

}  // namespace luminar
