#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// A low window that explains a technique. It covers only its own strip of the screen, so the game goes on beside it.
class GameTechniqueInfoDialog final : public View<GameTechniqueInfoDialog, CommonNGUIDialog> {
public:
    /// Its middle's height over the screen's edge, at which its whole frame stands on the screen.
    static constexpr float EDGE_DISTANCE = 130;

    void Init();
    void SetData(std::string_view title, std::string_view info);

private:
    Ref<CommonNGUILabel> labelTitle;
    Ref<CommonNGUILabel> labelInfo;
};

}  // namespace luminar
