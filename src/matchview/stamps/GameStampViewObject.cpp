#include "matchview/stamps/GameStampViewObject.h"

#include "matchview/data/StampDataManager.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr float ICON_SP_SCALE = 0.5f;
constexpr float TWEEN_BASE_TIME = 0.3f;
constexpr float FADE_IN_TIME = 0.1f;
constexpr float HOLD_TIME = 1;
constexpr float FADE_OUT_TIME = 0.2f;

struct Flight {
    Vec3 start;
    Vec3 way;
};

/// Towards the board, from whichever bar the icon is on.
Flight FlightOf(GameStampViewObject::ViewType viewType) {
    using enum GameStampViewObject::ViewType;
    switch (viewType) {
    case PLAYER_MY:
    case SPECTOR_MY: return {{-20, -20, 0}, {80, 80, 0}};
    case PLAYER_ENEMY:
    case SPECTOR_ENEMY: return {{20, 20, 0}, {-60, -60, 0}};
    case PLAYER_SPECTOR: return {{-10, 10, 0}, {-45, -45, 0}};
    case SPECTOR_SPECTOR: return {{-20, -20, 0}, {60, 60, 0}};
    }
    return {};
}

}  // namespace

void GameStampViewObject::Init(Vec3 basePos, StampType stampType, ViewType newViewType) {
    viewType = newViewType;
    SetPosition(basePos);
    objPop = node().CreateChild("ObjPop");
    // It is as large on a spectator's small icon as on a player's.
    iconSp = CommonNGUISprite::Create(objPop, {.scale = ICON_SP_SCALE / node().parent()->scale(), .alpha = 0});
    if (const StampData* stamp = StampDataManager::GetStampData(stampType)) {
        iconSp->SetImage(stamp->atlasName, stamp->spName);
    }
}

int GameStampViewObject::SetDepth(int depth) {
    return iconSp->SetDepth(depth);
}

Routine GameStampViewObject::Animate() {
    const Flight flight = FlightOf(viewType);
    SetPosition(position() + flight.start);
    MyTween::Add(this, TWEEN_BASE_TIME).Move(position() + flight.way, MyTween::EaseBackOut);
    objPop->SetScale(0);
    MyTween::Add(objPop, TWEEN_BASE_TIME).Scale(1, MyTween::EaseBackOut);
    iconSp->Fade(1, FADE_IN_TIME);
    co_await Seconds(TWEEN_BASE_TIME + HOLD_TIME);

    iconSp->Fade(0, FADE_OUT_TIME);
    co_await Seconds(FADE_OUT_TIME);
    node().Destroy();
}

}  // namespace luminar
