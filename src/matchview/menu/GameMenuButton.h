#pragma once

#include <vector>

#include "ui/view/View.h"

namespace luminar {

class CommonNGUISprite;

/// The button on the bottom bar that opens the menu of a match. Its origin is its bottom-left corner.
class GameMenuButton final : public View<GameMenuButton> {
public:
    void Init(Action openAction);
    int SetDepth(int depth) override;
    void SetHitEnable(bool enabled);

private:
    void OnClickOpen();

    Ref<CommonNGUISprite> spButtonBg;
    std::vector<Ref<CommonNGUISprite>> spFrames;
    Ref<CommonNGUISprite> spButton;
    Ref<CommonNGUISprite> spEffect;
    Action onOpen;
};

}  // namespace luminar
