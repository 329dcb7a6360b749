#pragma once

#include "engine/Grid.h"
#include "ui/view/View.h"

namespace luminar {

class CommonNGUILabel;

/// The caption under the tossed disc that tells the player whether he moves first or second.
class GameColorViewer final : public View<GameColorViewer> {
public:
    void Init();
    int SetDepth(int depth) override;
    /// With anything but BLACK and WHITE, `Show` shows nothing.
    void SetColor(GridState color);
    Routine Show();
    Routine Hide();

private:
    Ref<CommonNGUILabel> labelEng;
    Ref<CommonNGUILabel> labelJp;
    GridState viewColor = GridState::EMPTY;
};

}  // namespace luminar
