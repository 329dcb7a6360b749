/*
 * Builds two doors from one set of sprite descriptions and slides them together or apart. Each
 * sprite is made once under each door's node, and mirroring the right node turns the left door's
 * parts into the right one's. Init leaves the doors open; CloseDoor and OpenDoor differ only in
 * the x they pass to Slide, and both finish when the movement is over.
 */
#include "collection/puzzle/PuzzleDoors.h"

#include "core/util/ReversiUtil.h"
#include "core/util/UIMyAnchor.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

constexpr int DOOR_HEIGHT = 688;
constexpr int DOOR_Y = -54;
constexpr float CLOSE_POS_X = 0;
constexpr float SLIDE_TIME = 0.23f;

/// The left door, from its closing edge. The right one is its mirror image.
constexpr SpriteParam SP_SHADOW{
    .atlas = "Collection", .name = "collection_door_drop_shadow", .type = SpriteType::SLICED, .pivot = Pivot::LEFT};
constexpr SpriteParam SP_WOOD{.name = "wood_texture", .type = SpriteType::TILED, .pivot = Pivot::RIGHT};
constexpr SpriteParam SP_ADD{
    .atlas = "CollectionAdd", .name = "collection_door_base_add", .type = SpriteType::SLICED, .pivot = Pivot::RIGHT};
constexpr SpriteParam SP_FRAME{
    .atlas = "Collection", .name = "collection_door_frame", .type = SpriteType::SLICED, .pivot = Pivot::RIGHT};
constexpr int LIGHT_SCALE = 4;
constexpr SpriteParam SP_LIGHT{
    .atlas = "CollectionAdd", .name = "collection_door_center_light_add", .pivot = Pivot::RIGHT, .scale = LIGHT_SCALE};

// The shadow reaches beyond the closing edge, so half the width alone would leave it in view. On a
// canvas 640 wide the doors rest at 335 on either side.
float OpenDoorPosX() {
    constexpr int SHADOW_CLEARANCE = 15;
    return Canvas::Width() / 2 + SHADOW_CLEARANCE;
}

}  // namespace

void PuzzleDoors::Init() {
    SetY(UIMyAnchor::GetAnchorCentorGap(true) + DOOR_Y);
    objDoorLeft = node().CreateChild("ObjDoorLeft");
    objDoorLeft->SetPosition({-OpenDoorPosX(), 0, 0});
    objDoorRight = node().CreateChild("ObjDoorRight");
    objDoorRight->SetPosition({OpenDoorPosX(), 0, 0});
    objDoorRight->SetScale(MIRRORED);

    const auto addToBoth = [&](SpriteParam param, Given<int> width, int height) {
        param.width = width;
        param.height = height;
        // The order of the calls below is the order of parts, and so the stacking in SetDepth:
        // shadow first, light last.
        for (const auto& door : {objDoorLeft, objDoorRight}) parts.emplace_back(CommonNGUISprite::Create(door, param));
    };
    const int width = Canvas::Width() / 2;
    const int height = DOOR_HEIGHT + ReversiUtil::GetAdjustHeightDiff(true, false);
    // An empty width leaves the shadow's own unset, as it does not span the door.
    addToBoth(SP_SHADOW, {}, height);
    for (const SpriteParam& param : {SP_WOOD, SP_ADD, SP_FRAME}) addToBoth(param, width, height);
    // The light is drawn at four times its size, so a door 688 high needs a sprite only 172 high.
    addToBoth(SP_LIGHT, width, height / LIGHT_SCALE);
}

Routine PuzzleDoors::OpenDoor() {
    return Slide(OpenDoorPosX());
}

Routine PuzzleDoors::CloseDoor() {
    return Slide(CLOSE_POS_X);
}

// Takes the right door's x; the left one gets its negative, and 0 brings both edges to the middle.
// The tweens start together and last equally long, so one wait covers both.
Routine PuzzleDoors::Slide(float x) {
    MyTween::Add(objDoorLeft, SLIDE_TIME).Move({-x, 0, 0}, MyTween::EaseCubicInOut);
    MyTween::Add(objDoorRight, SLIDE_TIME).Move({x, 0, 0}, MyTween::EaseCubicInOut);
    co_await Seconds(SLIDE_TIME);
}

}  // namespace luminar
