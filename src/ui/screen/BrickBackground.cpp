/*
 * Stacks three sprites as wide as the canvas, measured once in Init: a tiled wall, its shading and
 * a fade along the bottom.
 */
#include "ui/screen/BrickBackground.h"

#include "platform/widgets/Canvas.h"

namespace luminar {

void BrickBackground::Init() {
    using enum SpriteType;
    const int width = Canvas::Width();
    const int height = Canvas::Height();
    spBg = CommonNGUISprite::Create(this, {.name = "brick_tx", .type = TILED, .width = width, .height = height});
    spBgMulti = CommonNGUISprite::Create(
        this, {.atlas = "UIMulti", .name = "BG_brick_multiply", .type = SLICED, .width = width, .height = height});
    // One unit below the canvas and one wider on either side, so that the wall does not show at
    // the rim of the fade.
    spBgBottomFade = CommonNGUISprite::Create(this, {.name = "bottom_fade",
                                                     .type = SLICED,
                                                     .pivot = Pivot::BOTTOM,
                                                     .pos = {0, -height / 2 - 1, 0},
                                                     .width = width + 2});
}

}  // namespace luminar
