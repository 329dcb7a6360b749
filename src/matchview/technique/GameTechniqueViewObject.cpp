#include "matchview/technique/GameTechniqueViewObject.h"

#include "core/Constants.h"
#include "core/util/ReversiUtil.h"
#include "platform/widgets/Canvas.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

struct Layout {
    /// 1 at the right edge of the screen, -1 at the left.
    float side;
    float homeY;
    float scale;
};

/// In the order of `PosType`.
constexpr Layout LAYOUTS[] = {{1, 186, 1},
                              {-1, ReversiUtil::ViewStatusBar() ? -185 : -145, 0.8f},
                              {-1, ReversiUtil::ViewStatusBar() ? -155 : -115, 1}};
constexpr float HOME_FROM_EDGE = 60;
constexpr float ROW_HEIGHT = 41;
constexpr float LABEL_INSET = 8;

constexpr SpriteParam SP_BG{.atlas = "Game", .name = "technique_board"};
constexpr LabelParam LABEL_PARAM_TITLE{
    .size = 24, .width = 140, .height = 30, .color = Constants::COLOR_TECHNIQ_TEXT, .effect = LabelEffect::SHADOW};
constexpr Vec3 LABEL_TITLE_TOP_LOCAL_FRIEND_SCALE{-1, -1, 1};

constexpr float SLIDE_TIME = 0.4f;
constexpr float MOVE_TIME = 0.3f;
constexpr float MOVE_REVERSE_DELAY = 0.2f;

const Layout& LayoutOf(GameTechniqueViewObject::PosType type) {
    return LAYOUTS[static_cast<int>(type)];
}

}  // namespace

void GameTechniqueViewObject::Init(ClickAction action, PosType type) {
    onClickAction = std::move(action);
    posType = type;
    const Layout& layout = LayoutOf(type);

    spBg = CommonNGUISprite::Create(this, SP_BG);
    spBg->SetScale({layout.side, 1, 1});
    spBg->MakeTouchable(spBg->size(), Bind(this, &GameTechniqueViewObject::OnDialogClick));
    labelTitle = CommonNGUILabel::Create(this, LABEL_PARAM_TITLE).At({-layout.side * LABEL_INSET, 0, 0});
    if (type == PosType::TOP_LOCAL_FRIEND) labelTitle->SetScale(LABEL_TITLE_TOP_LOCAL_FRIEND_SCALE);
    SetScale(layout.scale);
    SetDepth(0);
}

int GameTechniqueViewObject::SetDepth(int depth) {
    return ChainDepth(depth, spBg, labelTitle);
}

void GameTechniqueViewObject::SetTechniqueData(std::string_view name, std::string_view info) {
    labelTitle->SetText(name);
    techniqueInfo = info;
}

void GameTechniqueViewObject::SetHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(spBg->node(), enabled);
}

void GameTechniqueViewObject::Show(int row) {
    SetActive(true);
    SetPosition(RowPos(row) + WayOut());
    SetHitEnable(false);
    MyTween::Restart(this, SLIDE_TIME).Move(RowPos(row)).Then(Bind(this, &GameTechniqueViewObject::SetHitEnable, true));
}

void GameTechniqueViewObject::Move(int row) {
    SlideTo(row, 0);
}

void GameTechniqueViewObject::MoveReverse(int row) {
    SlideTo(row, MOVE_REVERSE_DELAY);
}

void GameTechniqueViewObject::Hide() {
    if (!active()) return;
    SetHitEnable(false);
    FadeAll(0, SLIDE_TIME, spBg, labelTitle);
    MyTween::Restart(this, SLIDE_TIME).Move(position() + WayOut(), MyTween::EaseCubicIn).Then(Bind(this, [this] {
        node().Destroy();
    }));
}

Vec3 GameTechniqueViewObject::RowPos(int row) const {
    const auto [side, homeY, scale] = LayoutOf(posType);
    return {side * (Canvas::Width() / 2.f - HOME_FROM_EDGE), homeY - side * row * ROW_HEIGHT * scale, 0};
}

Vec3 GameTechniqueViewObject::WayOut() const {
    return {LayoutOf(posType).side * spBg->width(), 0, 0};
}

void GameTechniqueViewObject::SlideTo(int row, float delay) {
    // A banner that was still sliding in takes taps from now on.
    if (MyTween* running = node().Get<MyTween>()) running->Stop();
    MyTween::Add(this, MOVE_TIME, delay).Move(RowPos(row));
}

void GameTechniqueViewObject::OnDialogClick() {
    if (!onClickAction) return;
    PlaySe(SeType::SELECT_2);
    onClickAction(labelTitle->text(), techniqueInfo, posType);
}

}  // namespace luminar
