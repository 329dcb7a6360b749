/*
 * Builds the backdrop of a ready screen from sprites and sorts it into two layers. `Init` makes
 * the wall, the wood, the ornaments at the top, the frame and the side lights, and has to run
 * before depths are given out. The depth methods chain the wall and `field` apart from `frame`, so
 * a caller can place the board's contents between the two.
 */
#include "modes/ready/ReadyBoard.h"

#include "core/util/UIMyAnchor.h"
#include "platform/widgets/Canvas.h"
#include "ui/screen/BrickBackground.h"

namespace luminar {

namespace {

using enum SpriteType;

/// The heights of these hold for the shortest screen; on a taller one the board reaches further down.
constexpr int SHORTEST_SCREEN = 960;
constexpr SpriteParam SP_FIELD[]{
    {.name = "wood_texture", .type = TILED, .pivot = Pivot::TOP, .pos = {0, 368, 2}, .width = 612, .height = 770},
    {.atlas = "UIAdd",
     .name = "daily_wood_base_add",
     .pivot = Pivot::TOP,
     .pos = {0, 377, 2},
     .width = 620,
     .height = 788},
    {.atlas = "UIMulti",
     .name = "BG_wood_multiply",
     .type = SLICED,
     .pivot = Pivot::TOP,
     .pos = {0, 377, 2},
     .width = 620,
     .height = 788},
};
constexpr SpriteParam SP_FRAME{
    .name = "common_frame_deco", .type = SLICED, .pivot = Pivot::TOP, .pos = {0, 378, 0}, .width = 622, .height = 790};

// Base and frame of the message field share `TICKER_POS`, where `SoloReadyViewer::CreateFrame`
// also puts its scrolling text, so moving that constant moves all three.
constexpr SpriteParam SP_TOP[]{
    {.name = "BG_upper_deco", .type = SLICED, .pos = {0, 326, 0}, .width = 578, .height = 26},
    {.name = "daily_message_field_base", .type = SLICED, .pos = ReadyBoard::TICKER_POS, .width = 532, .height = 54},
    {.name = "daily_message_field_frame", .type = SLICED, .pos = ReadyBoard::TICKER_POS, .width = 578, .height = 61},
    {.name = "ruled_line", .type = SLICED, .pos = {0, 250, 0}, .width = 590},
};
constexpr SpriteParam SP_SIDE_LIGHT{
    .atlas = "UIAdd", .name = "frame_side_light_add", .pivot = Pivot::RIGHT, .width = 256};
constexpr float SIDE_LIGHT_X = 300;

CommonNGUISprite& CreateLengthened(NodeOf parent, const SpriteParam& param) {
    CommonNGUISprite& sprite = CommonNGUISprite::Create(parent, param);
    // The top pivot holds the upper edge in place, so the extra height goes downward. A view 1159
    // high adds (1159 - 960 + 1) / 2 = 100, and the wood texture grows from 770 to 870.
    sprite.SetHeight(sprite.height() + (UIMyAnchor::GetViewHeight() - SHORTEST_SCREEN + 1) / 2);
    return sprite;
}

}  // namespace

void ReadyBoard::Init() {
    wall = BrickBackground::Create(this);
    for (const SpriteParam& param : SP_FIELD) field.push_back(CreateLengthened(this, param));
    for (const SpriteParam& param : SP_TOP) field.push_back(CommonNGUISprite::Create(this, param));

    frame.push_back(CreateLengthened(this, SP_FRAME));
    // The sprite hangs to the left of its right pivot: at -300 it covers -556 to -300. The one at
    // 300 is mirrored to light the other side.
    for (const float x : {-SIDE_LIGHT_X, SIDE_LIGHT_X}) {
        CommonNGUISprite& light = frame.emplace_back(CommonNGUISprite::Create(this, SP_SIDE_LIGHT).At({x, 0, 0}));
        light.SetHeight(Canvas::Height());
        if (x > 0) light.SetScale(MIRRORED);
    }
}

int ReadyBoard::SetDepth(int depth) {
    return ChainDepth(depth, wall, field);
}

}  // namespace luminar
