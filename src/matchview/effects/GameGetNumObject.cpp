/*
 * Lays a number over a black or white badge; SetNum and SetDepth use the parts that Init makes, so
 * they need an Init with a valid colour first.
 */
#include "matchview/effects/GameGetNumObject.h"

#include "base/Log.h"
#include "ui/widgets/CommonNGUINumberLabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr int SIZE = 86;
constexpr NumberParam LABEL_NUM{.pos = {-2.5f, 0, 0}};

}  // namespace

void GameGetNumObject::Init(GridState gridState, std::string_view atlas) {
    if (gridState != GridState::BLACK && gridState != GridState::WHITE) {
        Log::Debug("GameGetNumObject Init Error gridState:{}", static_cast<int>(gridState));
        // Leaves both parts empty, so SetNum must not follow.
        return;
    }
    const std::string_view name = gridState == GridState::BLACK ? "black" : "white";
    spBg = CommonNGUISprite::Create(this, {.atlas = atlas, .name = name, .width = SIZE, .height = SIZE});
    labelNum = CommonNGUINumberLabel::Create(this, LABEL_NUM);
    SetDepth(0);
}

int GameGetNumObject::SetDepth(int depth) {
    // The number comes second, to be drawn over its background.
    return ChainDepth(depth, spBg, labelNum);
}

void GameGetNumObject::SetNum(int num) {
    labelNum->SetValue(num);
}

}  // namespace luminar
