#pragma once

#include "ui/view/View.h"

namespace luminar {

class CommonNGUISprite;

/// A frame that fades in and out over a player's plate.
class GamePlayerCursorObject final : public View<GamePlayerCursorObject> {
public:
    /// It is inactive until it is first shown.
    void Init(std::string_view atlas = "UI");
    int SetDepth(int depth) override;
    Routine Show(float time);
    Routine Hide(float time);

private:
    Ref<CommonNGUISprite> spCursor;
};

}  // namespace luminar
