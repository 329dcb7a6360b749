#pragma once

#include "engine/Grid.h"
#include "ui/view/View.h"

namespace luminar {

class CommonNGUINumberLabel;
class CommonNGUISprite;

/// A badge in a side's colour, with a number on it.
class GameGetNumObject final : public View<GameGetNumObject> {
public:
    /// For BLACK or WHITE; any other state builds nothing.
    void Init(GridState gridState, std::string_view atlas = "Game");
    int SetDepth(int depth) override;
    void SetNum(int num);

private:
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUINumberLabel> labelNum;
};

}  // namespace luminar
