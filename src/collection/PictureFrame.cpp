/*
 * Builds a square frame from one bar sprite, placed four times in quarter turns.
 */
#include "collection/PictureFrame.h"

namespace luminar {

namespace {

constexpr SpriteParam SP_BAR{.atlas = "Collection", .name = "collection_board_frame"};

}  // namespace

void PictureFrame::Init(float distance, float barScale) {
    for (const float angle : {0, 90, 180, 270}) {
        const Vec3 turn{0, 0, angle};
        // The same angle turns both offset and sprite, so each bar faces the middle alike; at 180
        // degrees the offset becomes {0, -distance, 0}.
        const Vec3 pos = TransformPoint(RotationMatrix(turn), {0, distance, 0});
        bars.emplace_back(CommonNGUISprite::Create(this, SP_BAR).At(pos).Scaled(barScale))->node().SetEulerAngles(turn);
    }
}

}  // namespace luminar
