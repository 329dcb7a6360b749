#include "matchview/stamps/GameBottomStampObject.h"

#include "core/util/ReversiUtil.h"
#include "matchview/data/StampDataManager.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshView.h"
#include "platform/scene/Template.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr float SCALE = 60.f / 118;
constexpr Vec3 SP_STAMP_POS{0, 0, 6};
constexpr Vec3 SP_STAMP_ROT{0, 180, 0};
constexpr Vec2 SP_STAMP_HIT_SIZE{120, 120};
constexpr float MODEL_SCALE = 0.75f;

/// About the upright axis. It always turns the same way, half a turn at a time.
constexpr float CLOSED_ANGLE = 0;
constexpr float OPEN_ANGLE = 180;
constexpr float HALF_TURN = 179;

/// A walnut tablet in a brass rim, with a brass lozenge on the side that shows while it is closed.
void BuildTablet(Node& node) {
    constexpr Color BRASS = Color::FromBytes(214, 168, 78);
    constexpr Color WALNUT = Color::FromBytes(104, 60, 30);
    static const auto mesh =
        MeshBuilder::Extrusion(MeshBuilder::RoundedRectangle({152, 152}, 26), 12, 4)
            .Tinted(BRASS)
            .Add(MeshBuilder::Extrusion(MeshBuilder::RoundedRectangle({132, 132}, 18), 15, 2).Tinted(WALNUT))
            .Add(MeshBuilder::Extrusion({{0, -34}, {24, 0}, {0, 34}, {-24, 0}}, 8, 3).Moved({0, 0, -7}).Tinted(BRASS))
            .Build("stamp_tablet");
    node.Add<MeshView>(mesh, ReversiUtil::LoadResourceMaterial("stamp_tablet"));
}

const Template TABLET("Prefabs/Game/GameStampBaseObject", BuildTablet);

}  // namespace

void GameBottomStampObject::Init(StampType newType, Callback<StampType> onClick) {
    SetScale(SCALE);
    spStamp = CommonNGUISprite::Create(this, {.atlas = "Stamp", .pos = SP_STAMP_POS});
    spStamp->node().SetEulerAngles(SP_STAMP_ROT);
    spStamp->MakeTouchable(SP_STAMP_HIT_SIZE, Bind(this, [this, onClick] { onClick(type); }));
    SetStampType(newType);
    model = TABLET.Instantiate(&node()).Get<MeshView>();
    model->node().SetScale(MODEL_SCALE);
    SetState(State::CLOSE);
    SetAngle(CLOSED_ANGLE);
    SetDepth(0);
}

int GameBottomStampObject::SetDepth(int depth) {
    model->widgetDepth = depth;
    return spStamp->SetDepth(depth + 1);
}

void GameBottomStampObject::SetStampType(StampType newType) {
    type = newType;
    SetSpName(StampDataManager::GetStampData(type)->spName);
}

void GameBottomStampObject::SetSpName(std::string_view spName) {
    spStamp->SetImage(spName);
}

void GameBottomStampObject::Turn(State during, State after, float time) {
    // A tile half way through a turn may be sent back, so that a row closed while it opens does end closed.
    if (state == during || state == after) return;
    const float endAngle = after == State::OPEN ? OPEN_ANGLE : CLOSED_ANGLE;
    locked = false;
    if (time <= 0) {
        MyTween::Clear(this);
        SetAngle(endAngle);
        return SetState(after);
    }
    SetState(during);
    MyTween::Restart(this, time)
        .TweenWith(endAngle + HALF_TURN, endAngle, Bind(this, &GameBottomStampObject::SetAngle), MyTween::EaseSineOut)
        .Then(Bind(this, &GameBottomStampObject::SetState, after));
}

void GameBottomStampObject::SetAngle(float angle) {
    node().SetEulerAngles({0, angle, 0});
    // A sprite has no back, and would show through the tablet.
    spStamp->SetActive(std::abs(angle - OPEN_ANGLE) < 90);
}

void GameBottomStampObject::SetState(State newState) {
    state = newState;
    RefreshHit();
}

void GameBottomStampObject::CoolDown(bool cdFlg) {
    coolingDown = cdFlg;
    spStamp->SetColor(cdFlg ? Color::GREY : Color::WHITE);
    RefreshHit();
}

void GameBottomStampObject::SetHitEnabled(bool enabled) {
    locked = !enabled;
    RefreshHit();
}

void GameBottomStampObject::RefreshHit() {
    // Not while closed, nor while the menu or the chat log lies over the row: a tile whose picture is turned away or
    // covered must not send a stamp, however its cool-down ends.
    ReversiUtil::SetHitEnable(spStamp->node(), state == State::OPEN && !coolingDown && !locked);
}

}  // namespace luminar
