/*
 * Turns the ring of boards and opens the one that comes to the front. `rotIndex` is the single
 * state of the ring: `SlotOf` adds it to a board's fixed place to get the slot where it stands,
 * and slot 0 is the front. Arrows, plaque taps and swipes all end in `Move`, which closes the
 * front board, shifts the ring step by step, opens the new front board and saves the position.
 * Touches stay off from the start of closing to the end of opening, so that a turn is not started
 * during another. `Init` has to run first, then `SetRotIndex` to place the boards.
 */
#include "title/menu/TitleSelectObject.h"

#include <cmath>

#include "base/EnumName.h"
#include "base/Log.h"
#include "core/user/UserData.h"
#include "platform/input/Input.h"
#include "platform/scene/Animator.h"
#include "platform/widgets/Canvas.h"
#include "title/menu/TitleSelectBoardObject.h"
#include "title/menu/TitleSelectBoardProfileObject.h"
#include "title/stage/TitleCurtain.h"
#include "ui/buttons/CommonNGUIButtonCircle.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/CommonNGUIArrowObject.h"
#include "ui/widgets/InputObject.h"

namespace luminar {

namespace {

/// By slot, from the front round by the right: x and z on the floor, and as y the board's height on its stand.
constexpr Vec3 BOARD_POS[]{{0, 90, -2.8f}, {2.6f, 140, -1.4f},  {2.45f, 280, 1.6f},
                           {0, 360, 2.8f}, {-2.45f, 280, 1.6f}, {-2.6f, 140, -1.4f}};
/// What the way from a slot to the next is drawn towards: in an eased step, and in the middle of a long turn.
constexpr Vec3 BOARD_BEZIER_POS[]{{3, 120, -2},        {3.5f, 220, 0},  {3.25f, 340, 2.5f},
                                  {-3.25f, 340, 2.5f}, {-3.5f, 220, 0}, {-3, 120, -2}};
// These lie closer to the ring than those above. Entry i of either table belongs to the stretch
// between slot i and slot i + 1, whichever way it is travelled.
constexpr Vec3 BOARD_BEZIER_LINER_POS[]{{1.8f, 120, -2},    {2.45f, 220, 0},  {1.8f, 315, 2.5f},
                                        {-1.8f, 315, 2.5f}, {-2.45f, 220, 0}, {-1.8f, 120, -2}};

// With 5, the board of place 1 is in front: (1 + 5) % 6 = 0.
constexpr int DEFAULT_ROT_INDEX = 5;
// Both the length of a step's tweens and the wait in `Move`, so that a step has run its time
// before the next begins.
constexpr float STEP_TIME = 0.25f;
constexpr float CURTAIN_TIME = 0.333f;
/// In pixels.
constexpr float DRAG_MOVE_BOARDER = 150;

constexpr Vec3 ARROW_LEFT_POS{-200, 0, 0};
constexpr Vec3 ARROW_RIGHT_POS{200, 0, 0};
constexpr Vec3 BUTTON_BACK_POS{0, 0, 0};
constexpr float BUTTON_BACK_SCALE = 0.8f;

/// Halfway between the open board and the bottom of the screen.
Vec3 BASE_POS() {
    constexpr int BOARD_BOTTOM = 330;
    // On a canvas 1000 high this gives (500 - 330) / 2 + 330 = 415, so y is -415.
    return {0, -((Canvas::Height() / 2 - BOARD_BOTTOM) / 2 + BOARD_BOTTOM), 0};
}

// Drops y, which in the tables is the height of the board on its stand and is set separately.
Vec3 OnFloor(Vec3 place) {
    return {place.x, 0, place.z};
}

// A turn of three steps speeds up, runs evenly and slows down, so it looks like one movement. A
// single step is both first and last, hence its own case ahead of the others.
Easing EasingOfStep(int step, int steps) {
    if (steps == 1) return MyTween::EaseCubicInOut;
    if (step == 0) return MyTween::EaseExpoIn;
    return step == steps - 1 ? MyTween::EaseExpoOut : MyTween::EaseLiner;
}

}  // namespace

TitleSelectObject::TitleSelectObject(Animator& curtain) : animatorCurtain(curtain) {}

void TitleSelectObject::Init(NodeOf panelCentor, BoardEntryAction onEntry, Action onTitleBack,
                             Callback<BoardType> onOpenFinish) {
    onClickContainer = std::move(onEntry);
    actionOpenFinish = std::move(onOpenFinish);
    CreateControls(panelCentor, std::move(onTitleBack));

    for (int place = 0; place < BOARD_MAX; ++place) {
        const auto type = static_cast<BoardType>(place);
        // The place without a board type keeps an empty reference, which is why code that goes
        // through `boards` by place checks it first.
        if (!IsEnumerator(type)) continue;
        auto& board =
            TitleSelectBoardObject::Create(this, panelCentor, type, Bind(this, &TitleSelectObject::OnClickContainer));
        board.SetOnClickTab(Bind(this, &TitleSelectObject::OnClickTitle, type));
        board.SetOnClickBoardDown(Bind(this, &TitleSelectObject::OnCenterDown));
        board.SetOnClickBoardUp(Bind(this, &TitleSelectObject::OnCenterUp));
        boards[place] = board;
    }
}

void TitleSelectObject::CreateControls(NodeOf panelCentor, Action onTitleBack) {
    const auto turn = Bind(this, [this](ArrowType type) { Run(Move(type == ArrowType::LEFT, 1)); });
    arrows = {CommonNGUIArrowObject::Create(panelCentor, ArrowType::LEFT, BASE_POS() + ARROW_LEFT_POS, turn),
              CommonNGUIArrowObject::Create(panelCentor, ArrowType::RIGHT, BASE_POS() + ARROW_RIGHT_POS, turn)};
    arrows[0]->node().name = "ArrowLeft";
    arrows[1]->node().name = "ArrowRight";
    // `Move` plays the sound itself, once for each step and for every way of starting a turn.
    for (CommonNGUIArrowObject& arrow : arrows) arrow.SetSeType(SeType::NONE);

    const Vec3 backPos = BASE_POS() + BUTTON_BACK_POS;
    buttonTitleBack = CommonNGUIButtonCircle::Create(panelCentor, CommonNGUIButtonCircle::Type::TITLE_BACK,
                                                     SeType::CANCEL, backPos, std::move(onTitleBack))
                          .Scaled(BUTTON_BACK_SCALE);
    SetAlphaAll(0, arrows, buttonTitleBack);
    SetActiveAll(false, arrows, buttonTitleBack);
}

void TitleSelectObject::SetRotIndex(int index) {
    rotIndex = index >= 0 && index < BOARD_MAX ? index : DEFAULT_ROT_INDEX;
    Log::Debug("SetRotIndex rotIndex:{}", rotIndex);
    for (int place = 0; place < BOARD_MAX; ++place) {
        if (!boards[place]) continue;
        boards[place]->SetPosition(OnFloor(BOARD_POS[SlotOf(place)]));
        boards[place]->SetBoardHeight(BOARD_POS[SlotOf(place)].y);
    }
}

std::optional<BoardType> TitleSelectObject::GetViewIndex() const {
    // The inverse of `SlotOf` for slot 0: with `rotIndex` 2 it is place 4, as (4 + 2) % 6 = 0. The
    // outer remainder turns 6 into 0 when `rotIndex` is 0.
    const auto type = static_cast<BoardType>((BOARD_MAX - rotIndex) % BOARD_MAX);
    return IsEnumerator(type) ? std::optional(type) : std::nullopt;
}

TitleSelectBoardObject* TitleSelectObject::FrontBoard() const {
    const std::optional<BoardType> type = GetViewIndex();
    return type ? boards[static_cast<int>(*type)].get() : nullptr;
}

TitleSelectBoardProfileObject& TitleSelectObject::profileCard() const {
    return boards[static_cast<int>(BoardType::PROFILE)]->objExtend;
}

void TitleSelectObject::SetHitEnable(bool enabled) {
    // Forgets a press that began before the switch, so that its release cannot count as a swipe
    // afterwards.
    boardDownX.reset();
    for (CommonNGUIArrowObject& arrow : arrows) arrow.SetClickHitEnable(enabled);
    buttonTitleBack->SetClickActionEnable(enabled);
    ForEachPart([=](TitleSelectBoardObject& board) { board.SetHitEnable(enabled); }, boards);
}

void TitleSelectObject::RefreshContainer() {
    ForEachPart([](TitleSelectBoardObject& board) { board.RefreshContainer(); }, boards);
}

Routine TitleSelectObject::OpenBoard() {
    if (TitleSelectBoardObject* board = FrontBoard()) co_await board->StartOpenAnime();
    // Also reached with the empty place in front, as the ring could not be turned away from it
    // otherwise.
    SetHitEnable(true);
    if (const std::optional<BoardType> type = GetViewIndex()) actionOpenFinish(*type);
}

Routine TitleSelectObject::CloseBoard() {
    SetHitEnable(false);
    if (TitleSelectBoardObject* board = FrontBoard()) co_await board->StartCloseAnime();
}

void TitleSelectObject::IdleOpenBoard() {
    if (TitleSelectBoardObject* board = FrontBoard()) board->StartIdleAnime();
    RefreshContainer();
}

Routine TitleSelectObject::OpenCurtain() {
    animatorCurtain->Play(TitleCurtain::ANIME_OPEN);
    co_await Seconds(CURTAIN_TIME);
    ShowControls();
}

void TitleSelectObject::CloseCurtain() {
    for (CommonNGUIArrowObject& arrow : arrows) arrow.Hide();
    // Back to transparent, so that `ShowControls` has something to fade in from.
    buttonTitleBack->SetAlpha(0);
    buttonTitleBack->SetActive(false);
    animatorCurtain->Play(TitleCurtain::ANIME_CLOSE);
}

void TitleSelectObject::IdleCurtain() {
    animatorCurtain->Play(TitleCurtain::ANIME_OPEN, 1);
    ShowControls();
}

/// Not by the arrows' own `Show`, which would give them their touches back in the middle of a turn or a dialog.
void TitleSelectObject::ShowControls() {
    SetActiveAll(true, arrows, buttonTitleBack);
    FadeAll(1, FADE_TIME, arrows, buttonTitleBack);
    for (CommonNGUIArrowObject& arrow : arrows) arrow.StartAnimation();
}

Routine TitleSelectObject::Move(bool rightFlg, int num) {
    co_await CloseBoard();
    // One step back is written as five forward, which keeps the sum from going negative before the
    // remainder is taken. From slot 3, right leads to 4 and left to (3 + 5) % 6 = 2.
    const int turn = rightFlg ? 1 : BOARD_MAX - 1;
    for (int step = 0; step < num; ++step) {
        PlaySe(SeType::SELECT_TAB);
        for (int place = 0; place < BOARD_MAX; ++place) {
            const int slot = SlotOf(place);
            const int target = SlotOf(place + turn);
            // Going right, the stretch is numbered by the slot being left; going left, by the slot
            // being reached. Between slots 2 and 3 it is 2 both ways.
            if (boards[place]) MoveBezier(boards[place], rightFlg ? slot : target, target, EasingOfStep(step, num));
        }
        // Only after all boards have been sent off, because `SlotOf` reads it and a change within
        // the loop would shift the remaining ones.
        rotIndex = (rotIndex + turn) % BOARD_MAX;
        co_await Seconds(STEP_TIME);
    }
    co_await OpenBoard();
    UserData::instance().SetParam(UserData::SaveType::MODE_SELECT_INDEX, rotIndex);
    UserData::instance().Save();
}

// Height and floor position are two tweens with the same time and easing, so they stay in step.
// The even easing occurs only in the middle of a long turn and selects the tighter curve.
void TitleSelectObject::MoveBezier(TitleSelectBoardObject& board, int index, int targetIndex, Easing easing) {
    const Vec3 control = easing == MyTween::EaseLiner ? BOARD_BEZIER_LINER_POS[index] : BOARD_BEZIER_POS[index];
    board.MoveBezearBoardHeight(BOARD_POS[targetIndex].y, control.y, STEP_TIME, easing);
    MyTween::Add(board, STEP_TIME).MoveBezier(OnFloor(BOARD_POS[targetIndex]), OnFloor(control), easing);
}

void TitleSelectObject::OnClickTitle(BoardType type, Vec3 point) {
    const int slot = SlotOf(static_cast<int>(type));
    // Takes the shorter way: slot 4 needs min(4, 2) = 2 steps. The side of the tap gives the
    // matching direction, since slots 4 and 5 lie at negative x and slots 1 and 2 at positive x.
    // Slot 3 is three steps away in either direction.
    if (slot != 0) Run(Move(point.x <= 0, std::min(slot, BOARD_MAX - slot)));
}

/// A tile is wider than a swipe is long, so a swipe may end on the tile on which it began.
void TitleSelectObject::OnClickContainer(BoardType type, int entry) {
    if (!Input::PointerWentUp() || !IsSwiping()) onClickContainer(type, entry);
}

void TitleSelectObject::OnCenterDown() {
    boardDownX = Input::PointerPosition().x;
}

void TitleSelectObject::OnCenterUp() {
    // `IsSwiping` has made sure that `boardDownX` holds a value. A move to the right turns the
    // ring right.
    if (IsSwiping()) Run(Move(Input::PointerPosition().x > *boardDownX, 1));
    boardDownX.reset();
}

// Exactly 150 pixels already count: pressed at 400 and released at 250, it is a swipe to the left.
// A drag while the name field reports a press is left to that field.
bool TitleSelectObject::IsSwiping() const {
    return boardDownX && std::abs(Input::PointerPosition().x - *boardDownX) >= DRAG_MOVE_BOARDER &&
           !profileCard().GetInputNameObject().CheckPress();
}

}  // namespace luminar
