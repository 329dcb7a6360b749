/*
 * Runs a dialog window with named parts, from its opening to its closing. The Add functions enter
 * each part in a dictionary for its kind, and depth, alpha, fading and locking work by walking
 * through those dictionaries. Show fades and scales the dialog in with its touches locked, then
 * unlocks it and reports through onShowEnd. Hide does the reverse and ends in EndHide, which
 * reports through onHideEnd. A tap on the dialog and the timer checked in Step both lead to
 * OnDialogClick, which uses up the click action.
 */
#include "ui/dialogs/CommonNGUIDialog.h"

#include <algorithm>

#include "base/Log.h"
#include "core/Constants.h"
#include "platform/Clock.h"
#include "platform/input/HitBox.h"
#include "platform/widgets/Canvas.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr int MIN_SIZE = 230;
constexpr int TEXT_WIDTH_MARGIN = 60;
constexpr int TEXT_HEIGHT_MARGIN = 50;
constexpr int HIT_COL_ADD_SIZE = 40;
constexpr float DIALOG_SCALE_MIN = 0.9f;

constexpr LabelParam INK_PARAM{.color = Constants::COLOR_COMMON_DIALOG_TEXT, .effect = LabelEffect::NONE};

}  // namespace

void CommonNGUIDialog::Init(bool createDefaultLabelFlg, float windowAlphaLimit) {
    alphaLimit = windowAlphaLimit;
    window = DialogWindow::Create(this);
    if (createDefaultLabelFlg) AddLabel(DEFAULT_MSG_LABEL_KEY, LabelParam{});
    MakeTouchable({Canvas::Width(), Canvas::Height()}, Bind(this, &CommonNGUIDialog::OnDialogClick));

    // Not the overrides: a derived dialog has no parts yet.
    CommonNGUIDialog::SetSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    CommonNGUIDialog::SetClickActionEnable(false);
    CommonNGUIDialog::SetDepth(0);
}

void CommonNGUIDialog::InitWindow(int width, int height, const std::optional<LabelParam>& message) {
    Init(message.has_value());
    CommonNGUIDialog::SetSize(width, height);
    // Applied after SetSize, so that a width or height in the message's parameters wins over the
    // one derived from the window.
    if (message) messageLabel().SetParam(*message);
}

void CommonNGUIDialog::SetSize(int width, int height, bool withHitSizeFlg) {
    // Neither side goes below 230. A window of 640 x 400 gives the default label 580 x 350 and, if
    // asked for, a touch area of 680 x 440.
    window->SetSize(std::max(width, MIN_SIZE), std::max(height, MIN_SIZE));
    if (CommonNGUILabel* label = GetLabel(DEFAULT_MSG_LABEL_KEY)) {
        label->SetParam(
            {.width = window->width() - TEXT_WIDTH_MARGIN, .height = window->height() - TEXT_HEIGHT_MARGIN});
    }
    if (withHitSizeFlg) SetHitSize();
}

void CommonNGUIDialog::SetHitSize(int width, int height) {
    MakeTouchable({width, height});
}

void CommonNGUIDialog::SetHitSize() {
    SetHitSize(window->width() + HIT_COL_ADD_SIZE, window->height() + HIT_COL_ADD_SIZE);
}

void CommonNGUIDialog::SetPos(Vec3 pos) {
    SetPosition(pos);
    // Moves the touch area back by the same amount, so that it stays put while the window moves: a
    // position of (100, 50) gives a centre of (-100, -50).
    node().Get<HitBox>()->centre = {-pos.x, -pos.y, 0};
}

void CommonNGUIDialog::SetMessage(std::string_view message) {
    if (CommonNGUILabel* label = GetLabel(DEFAULT_MSG_LABEL_KEY)) label->SetText(message);
}

std::string CommonNGUIDialog::GetMessage() const {
    const CommonNGUILabel* label = GetLabel(DEFAULT_MSG_LABEL_KEY);
    return label ? label->text() : "";
}

template <class T>
void CommonNGUIDialog::Register(OrderedMap<std::string, Ref<T>>& parts, std::string_view kind, std::string_view key,
                                T& part) {
    // With a key that is already taken, the first part stays and the new one is only logged. The
    // new part is then in no dictionary, so depth, fading and locking pass it by, although the
    // functions that create parts still return it.
    if (!parts.Add(std::string(key), part)) return Log::Debug("Add{} error key:{}", kind, key);
    // A part made elsewhere becomes a child of the dialog without moving on the screen.
    if (part.node().parent() != &node()) part.node().SetParent(&node(), Node::Keep::WORLD_PLACEMENT);
}

void CommonNGUIDialog::AddSprite(std::string_view key, CommonNGUISprite& sp) {
    Register(dicSp, "Sprite", key, sp);
}

void CommonNGUIDialog::AddLabel(std::string_view key, CommonNGUILabel& label) {
    Register(dicLabel, "Label", key, label);
}

void CommonNGUIDialog::AddNumlabel(std::string_view key, CommonNGUINumberLabel& numlabel) {
    Register(dicNumlabel, "Numlabel", key, numlabel);
}

void CommonNGUIDialog::AddButton(std::string_view key, CommonNGUIButtonBase& button) {
    Register(dicButton, "Button", key, button);
}

void CommonNGUIDialog::AddArrow(std::string_view key, CommonNGUIArrowObject& arrow) {
    Register(dicArrow, "Arrow", key, arrow);
}

CommonNGUISprite& CommonNGUIDialog::AddSprite(std::string_view key, const SpriteParam& param) {
    CommonNGUISprite& sp = CommonNGUISprite::Create(this, param);
    AddSprite(key, sp);
    return sp;
}

CommonNGUILabel& CommonNGUIDialog::AddLabel(std::string_view key, const LabelParam& param) {
    CommonNGUILabel& label = CommonNGUILabel::Create(this, INK_PARAM);
    // The dialog's ink and missing effect are only a start, and the caller's parameters go on top.
    label.SetParam(param);
    AddLabel(key, label);
    return label;
}

CommonNGUILabel& CommonNGUIDialog::AddLabel(std::string_view key, const LabelParam& param, std::string_view text) {
    CommonNGUILabel& label = AddLabel(key, param);
    label.SetText(text);
    return label;
}

CommonNGUINumberLabel& CommonNGUIDialog::AddNumlabel(std::string_view key, const NumberParam& param) {
    CommonNGUINumberLabel& numlabel = CommonNGUINumberLabel::Create(this, param);
    AddNumlabel(key, numlabel);
    return numlabel;
}

CommonNGUIButton& CommonNGUIDialog::AddButton(std::string_view key, TextIndex text, SeType sound, Vec3 pos,
                                              Action onClick) {
    CommonNGUIButton& button = CommonNGUIButton::Create(this, text, sound, pos, std::move(onClick));
    AddButton(key, button);
    return button;
}

CommonNGUIButton& CommonNGUIDialog::AddButton(std::string_view key, TextIndex text, Vec3 pos, Action onClick) {
    return AddButton(key, text, CommonNGUIButton::DEFAULT_SE_TYPE, pos, std::move(onClick));
}

CommonNGUIButtonClose& CommonNGUIDialog::AddCloseButton(Vec3 pos, Action onClick) {
    CommonNGUIButtonClose& button = CommonNGUIButtonClose::Create(this).At(pos);
    button.SetClickAction(std::move(onClick));
    // The key is fixed, so a dialog with another button under "close" cannot register this one.
    AddButton("close", button);
    return button;
}

CommonNGUIArrowObject& CommonNGUIDialog::AddArrow(std::string_view key, ArrowType type, Vec3 pos,
                                                  Callback<ArrowType> onAction) {
    CommonNGUIArrowObject& arrow = CommonNGUIArrowObject::Create(this, type, pos, std::move(onAction));
    AddArrow(key, arrow);
    return arrow;
}

void CommonNGUIDialog::AddDecoLines(int width, float topY, float bottomY) {
    const SpriteParam line{.name = "window_deco_line", .type = SpriteType::SLICED, .width = width};
    AddSprite("line_deco_top", line).SetY(topY);
    AddSprite("line_deco_bottom", line).At({0, bottomY, 0}).SetScale(UPSIDE_DOWN);
}

void CommonNGUIDialog::AddTitleDecos(Vec2 rightPos) {
    constexpr SpriteParam DECO{.name = "window_subtitle_deco", .pivot = Pivot::BOTTOM_RIGHT};
    // The caller gives the right place, and the left one mirrors its x: (120, 80) also puts a
    // sprite at (-120, 80).
    AddSprite("title_deco_left", DECO).At({-rightPos.x, rightPos.y, 0});
    AddSprite("name_deco_right", DECO).At({rightPos, 0}).SetScale(MIRRORED);
}

int CommonNGUIDialog::SetDepth(int depth) {
    // From back to front: window, sprites, arrows, buttons, number labels, labels and last the
    // added views.
    return SetDepthAddView(ChainDepth(depth, window, dicSp, dicArrow, dicButton, dicNumlabel, dicLabel));
}

int CommonNGUIDialog::SetDepthDialog(int depth) {
    return window->SetDepth(depth);
}

int CommonNGUIDialog::SetDepthAddView(int depth) {
    for (const OtherView& other : views) depth = ChainDepth(depth, other.view);
    return depth;
}

void CommonNGUIDialog::SetClickAction(Action action) {
    onClickAction = std::move(action);
    SetClickActionEnable(isSetClickAction());
}

void CommonNGUIDialog::SetUpdateHideTimer(float time) {
    hideDeadline = Clock::RealTime() + time;
}

void CommonNGUIDialog::SetClickActionEnable(bool enabled) {
    node().Get<HitBox>()->SetEnabled(enabled);
}

void CommonNGUIDialog::SetClickActionEnableAll(bool enabled) {
    // Remembered, so that a lock requested while the dialog is opening still holds when Show
    // finishes.
    ClickActionEnableFlag = enabled;
    SetClickActionEnable(enabled);
    SetClickActionEnableOf(enabled, dicButton);
}

template <class Function>
void CommonNGUIDialog::ForEachActivePart(const Function& action) {
    const auto ifActive = [&](auto& part) {
        if (part.active()) action(part);
    };
    ForEachPart(ifActive, dicSp, dicArrow, dicLabel, dicNumlabel, dicButton);
}

void CommonNGUIDialog::SetAlpha(float alpha) {
    // The limit holds for the window alone: with a limit of 0.8, alpha 1 gives the window 0.8 and
    // the parts 1, while 0.5 gives both 0.5.
    window->SetAlpha(std::min(alphaLimit, alpha));
    ForEachActivePart([=](auto& part) { part.SetAlpha(alpha); });
    for (const OtherView& other : views) {
        if (other.view && other.view->active()) other.setAlpha(alpha);
    }
}

void CommonNGUIDialog::Fade(float alpha, float duration) {
    window->Fade(std::min(alphaLimit, alpha), duration);
    ForEachActivePart([=](auto& part) { part.Fade(alpha, duration); });
    for (const OtherView& other : views) {
        if (other.view && other.view->active()) other.fade(alpha, duration);
    }
}

void CommonNGUIDialog::Show(float time) {
    SetActive(true);
    SetClickActionEnableAll(false);
    shown = true;

    SetAlpha(0);
    // Inactive parts too, so that one that joins later can fade in.
    SetAlphaAll(0, dicSp, dicArrow, dicLabel, dicNumlabel, dicButton);
    ForEachPart([](CommonNGUIArrowObject& arrow) { arrow.StartAnimation(); }, dicArrow);
    Fade(1, time);

    SetScale(DIALOG_SCALE_MIN);
    // The lock above has just cleared this flag. Without setting it again, the end of the tween
    // would leave the dialog locked.
    ClickActionEnableFlag = true;
    MyTween::Restart(this, time).Scale(1).Then(Bind(this, [this] {
        SetClickActionEnableAll(ClickActionEnableFlag);
        // Comes after the unlocking, so that the callback can lock the dialog again.
        onShowEnd.CallOnce();
    }));
}

void CommonNGUIDialog::Hide(float time) {
    // Hiding an inactive dialog does nothing, and onHideEnd is not called.
    if (!active()) return;
    SetClickActionEnableAll(false);
    shown = false;
    Shrink(time).Then(Bind(this, [this] {
        MyTween::Clear(this);
        EndHide();
    }));
}

Routine CommonNGUIDialog::ShowCoroutine(float time, std::string message, Action clickAction) {
    SetMessage(message);
    Show(time);
    co_await Seconds(time);
    // Set only after the wait, because setting an action switches the touch area on at once, even
    // in the middle of the opening.
    if (clickAction) SetClickAction(std::move(clickAction));
}

Routine CommonNGUIDialog::HideCoroutine(float time, Action action) {
    SetClickAction(nullptr);
    Shrink(time);
    // A little longer than the tween, which should have ended before it is cleared.
    co_await Seconds(time + 0.1f);
    MyTween::Clear(this);
    action();
    EndHide();
}

Routine CommonNGUIDialog::AwaitTap(std::string message) {
    // The empty lambda matters: a null action would not be set, and the wait below would end at
    // once. The tap uses the action up, and that ends the wait.
    co_await ShowCoroutine(FADE_TIME, std::move(message), [] {});
    co_await Until([this] { return !isSetClickAction(); });
}

void CommonNGUIDialog::Step() {
    // A timeout acts like a tap, sound included. Without a click action it only clears the
    // deadline, and the dialog stays open.
    if (hideDeadline && Clock::RealTime() >= *hideDeadline) OnDialogClick();
}

void CommonNGUIDialog::OnDialogClick() {
    // Cleared first, so that the timer cannot fire again after a tap.
    hideDeadline.reset();
    if (!onClickAction) return;
    PlaySe(SeType::CANCEL);
    // Locks before the call, since the action may set a new one, which unlocks the dialog for the
    // next tap.
    SetClickActionEnable(false);
    onClickAction.CallOnce();
}

MyTween& CommonNGUIDialog::Shrink(float time) {
    ForEachPart([](CommonNGUIArrowObject& arrow) { arrow.StopAnimation(); }, dicArrow);
    Fade(0, time);
    // Returns the tween so that Hide can attach its ending, while HideCoroutine waits by time
    // instead.
    return MyTween::Add(this, time).Scale(DIALOG_SCALE_MIN, MyTween::EaseBackIn);
}

void CommonNGUIDialog::EndHide() {
    // Read before the callback. Hide has set it to false, so if it is true afterwards, the
    // callback has called Show and the dialog must stay active.
    const bool wasShown = shown;
    onHideEnd.CallOnce();
    // The callback may have shown the dialog again, with the next message.
    if (wasShown || !shown) SetActive(false);
}

}  // namespace luminar
