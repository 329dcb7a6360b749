/*
 * Shows a technique's name on a banner in a stack and slides it in, from row to row and out again.
 * The stack's PosType picks a Layout, from which the scale, the mirroring and the row positions
 * follow. Show, Move and MoveReverse take a row number from the caller, as a banner knows nothing
 * of its neighbours. A tap hands name, explanation and stack to the callback, and Hide ends with
 * the banner destroying itself.
 */
#include "matchview/technique/GameTechniqueViewObject.h"

#include "core/Constants.h"
#include "core/util/ReversiUtil.h"
#include "platform/widgets/Canvas.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr float BOTTOM_SCALE = 1;
constexpr float TOP_NORMAL_SCALE = 0.8f;
constexpr float TOP_LOCAL_FRIEND_SCALE = 1;
/// One row of a stack.
constexpr Vec3 MOVE_VEC{0, 41, 0};
constexpr Vec3 SP_BG_NORMAL{1, 1, 1};
/// Mirrored, for the stacks at the left edge.
constexpr Vec3 SP_BG_REVERSE{-1, 1, 1};
constexpr Vec3 LABEL_TEXT_BOTTOM_POS{-8, 0, 0};
constexpr Vec3 LABEL_TEXT_TOP_POS{8, 0, 0};

/// The newest banner's place: near the right edge of the bottom panel, or the left edge of the top panel.
Vec3 POS_INIT_BOTTOM() {
    // The banner keeps 60 from the right edge at any width: x is 260 on a canvas 640 wide and 340
    // on one 800 wide. These are functions because the width and the status bar are read when a
    // position is needed.
    return {(Canvas::Width() - 640) * 0.5f + 260, 186, 0};
}
Vec3 POS_INIT_TOP_NORMAL() {
    return {(Canvas::Width() - 640) * -0.5f - 260, ReversiUtil::ViewStatusBar() ? -185.f : -145.f, 0};
}
Vec3 POS_INIT_TOP_LOCAL_FRIEND() {
    return {(Canvas::Width() - 640) * -0.5f - 260, ReversiUtil::ViewStatusBar() ? -155.f : -115.f, 0};
}

struct Layout {
    // Row 0 is at home. In the bottom stack row 1 is at 186 - 41 = 145; in the normal top stack a
    // row is 0.8 * 41 = 32.8, to match its smaller banners.
    Vec3 (*home)();
    /// From one row to the next, towards the screen's edge.
    Vec3 rowStep;
    float scale;
    Vec3 plateScale;
    Vec3 labelPos;
};

/// In the order of `PosType`.
const Layout LAYOUTS[] = {
    {POS_INIT_BOTTOM, -MOVE_VEC, BOTTOM_SCALE, SP_BG_NORMAL, LABEL_TEXT_BOTTOM_POS},
    {POS_INIT_TOP_NORMAL, TOP_NORMAL_SCALE * MOVE_VEC, TOP_NORMAL_SCALE, SP_BG_REVERSE, LABEL_TEXT_TOP_POS},
    {POS_INIT_TOP_LOCAL_FRIEND, MOVE_VEC, TOP_LOCAL_FRIEND_SCALE, SP_BG_REVERSE, LABEL_TEXT_TOP_POS},
};

constexpr SpriteParam SP_BG{.atlas = "Game", .name = "technique_board"};
constexpr LabelParam LABEL_PARAM_TITLE{
    .size = 24, .width = 140, .height = 30, .color = Constants::COLOR_TECHNIQ_TEXT, .effect = LabelEffect::SHADOW};
// Mirroring both axes is a half turn, so the name reads upright for a player sitting opposite.
constexpr Vec3 LABEL_TITLE_TOP_LOCAL_FRIEND_SCALE{-1, -1, 1};

constexpr float SLIDE_TIME = 0.4f;
constexpr float MOVE_TIME = 0.3f;
constexpr float MOVE_REVERSE_DELAY = 0.2f;

// The type is used as an index without a check, so a new PosType needs its own entry in LAYOUTS.
const Layout& LayoutOf(GameTechniqueViewObject::PosType type) {
    return LAYOUTS[static_cast<int>(type)];
}

}  // namespace

void GameTechniqueViewObject::Init(ClickAction action, PosType type) {
    onClickAction = std::move(action);
    posType = type;
    const Layout& layout = LayoutOf(type);

    spBg = CommonNGUISprite::Create(this, SP_BG);
    spBg->SetScale(layout.plateScale);
    spBg->MakeTouchable(spBg->size(), Bind(this, &GameTechniqueViewObject::OnDialogClick));
    labelTitle = CommonNGUILabel::Create(this, LABEL_PARAM_TITLE).At(layout.labelPos);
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
    // Starts one plate's width to the side of its row and takes no taps until it has arrived.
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
    // A banner that is not up is left as it is, and so is not destroyed either.
    if (!active()) return;
    SetHitEnable(false);
    FadeAll(0, SLIDE_TIME, spBg, labelTitle);
    // Taken before the running slide is stopped, so the way out starts from where the banner is
    // now, even between two rows.
    const Vec3 wayOut = position() + WayOut();
    StopSliding();
    // The node is gone once the slide ends, so the caller must not use the banner after that.
    MyTween::Add(this, SLIDE_TIME).Move(wayOut, MyTween::EaseCubicIn).Then(Bind(this, [this] { node().Destroy(); }));
}

Vec3 GameTechniqueViewObject::RowPos(int row) const {
    const Layout& layout = LayoutOf(posType);
    return layout.home() + static_cast<float>(row) * layout.rowStep;
}

Vec3 GameTechniqueViewObject::WayOut() const {
    // The way it came in: right for the bottom stack, left for the top one.
    return {posType == PosType::BOTTOM ? spBg->width() : -spBg->width(), 0, 0};
}

void GameTechniqueViewObject::SlideTo(int row, float delay) {
    // The old slide has to go first, or two tweens would pull the banner to different rows.
    StopSliding();
    MyTween::Add(this, MOVE_TIME, delay).Move(RowPos(row));
}

void GameTechniqueViewObject::StopSliding() {
    // A banner that was still sliding in takes taps from now on.
    if (MyTween* running = node().Get<MyTween>()) running->Stop();
}

void GameTechniqueViewObject::OnDialogClick() {
    // Without a callback a tap does nothing and makes no sound.
    if (!onClickAction) return;
    PlaySe(SeType::SELECT_2);
    onClickAction(labelTitle->text(), techniqueInfo, posType);
}

}  // namespace luminar
