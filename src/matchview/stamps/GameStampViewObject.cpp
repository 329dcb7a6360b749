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

// Where a stamp pops out of the icon, and the way it then flies: up and right from the bottom bar, down and left from
// the top one.
constexpr Vec3 PLAYER_MY_START_POS{-20, -20, 0};
constexpr Vec3 PLAYER_MY_END_POS{80, 80, 0};
constexpr Vec3 PLAYER_ENEMY_START_POS{20, 20, 0};
constexpr Vec3 PLAYER_ENEMY_END_POS{-60, -60, 0};
constexpr Vec3 PLAYER_SPECTOR_START_POS{-10, 10, 0};
constexpr Vec3 PLAYER_SPECTOR_END_POS{-45, -45, 0};
constexpr Vec3 SPECTOR_MY_START_POS = PLAYER_MY_START_POS;
constexpr Vec3 SPECTOR_MY_END_POS = PLAYER_MY_END_POS;
constexpr Vec3 SPECTOR_ENEMY_START_POS = PLAYER_ENEMY_START_POS;
constexpr Vec3 SPECTOR_ENEMY_END_POS = PLAYER_ENEMY_END_POS;
constexpr Vec3 SPECTOR_SEPCTOR_START_POS{-20, -20, 0};
constexpr Vec3 SPECTOR_SEPCTOR_END_POS{60, 60, 0};

struct Flight {
    Vec3 start;
    Vec3 way;
};

/// In the order of `ViewType`.
constexpr Flight FLIGHTS[] = {
    {PLAYER_MY_START_POS, PLAYER_MY_END_POS},           {PLAYER_ENEMY_START_POS, PLAYER_ENEMY_END_POS},
    {PLAYER_SPECTOR_START_POS, PLAYER_SPECTOR_END_POS}, {SPECTOR_MY_START_POS, SPECTOR_MY_END_POS},
    {SPECTOR_ENEMY_START_POS, SPECTOR_ENEMY_END_POS},   {SPECTOR_SEPCTOR_START_POS, SPECTOR_SEPCTOR_END_POS},
};

/// A view type that is none of these pops up where it stands.
Flight FlightOf(GameStampViewObject::ViewType viewType) {
    const auto index = static_cast<std::size_t>(viewType);
    return index < std::size(FLIGHTS) ? FLIGHTS[index] : Flight{};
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
