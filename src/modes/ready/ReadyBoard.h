#pragma once

#include <vector>

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

class BrickBackground;

/// The framed wooden board on the brick wall that carries the ladder or the calendar, with a slot for the ticker.
class ReadyBoard final : public View<ReadyBoard> {
public:
    static constexpr Vec3 TICKER_POS{0, 285, 0};

    void Init();
    /// All that lies behind the board's contents; the frame and its lights go over them.
    int SetDepth(int depth) override;
    int SetDepthFrame(int depth) { return ChainDepth(depth, frame); }

private:
    Ref<BrickBackground> wall;
    std::vector<Ref<CommonNGUISprite>> field;
    std::vector<Ref<CommonNGUISprite>> frame;
};

}  // namespace luminar
