#pragma once

#include "ui/view/View.h"

namespace luminar {

class CommonNGUISprite;

/// The caption that breathes in and out while the opponent is to move.
class GameThinkingObject final : public View<GameThinkingObject> {
public:
    void Init();
    int SetDepth(int depth) override;
    void Show();
    void Hide();

private:
    void ShowTween();
    void HideTween();

    Ref<CommonNGUISprite> spThinking;
};

}  // namespace luminar
