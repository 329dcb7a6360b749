/*
 * Runs a single window through the stages of a lost connection: a draining meter, a plain wait, a
 * choice between reconnecting and the computer, and leaving. `SetMode` chooses the parts, and
 * `Show` then starts the meter if the layout has one. The meter's end and the awaited user's id
 * may come in either order; `ReportEmptyMeter` is called on both and reports once the two are
 * there. `Init` must come before the rest.
 */
#include "matchview/dialogs/GameDissconnectWaitDialog.h"

#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 600;
constexpr int DIALOG_HEIGHT = 400;
constexpr LabelParam LABEL_MSG_PARAM{.pos = {0, 50, 0}, .width = 540};
constexpr char LABEL_MSG_RECONNECT_TEXT[] = "再接続中です";
constexpr char LABEL_MSG_CONFIRM_TEXT[] = "再接続出来ませんでした。\n\nコンピュータが代わりに\nお相手しましょうか？";

// The base spans -213 to 215 and the bar -200 to 200, which leaves a rim of 13 and 15 at the ends.
constexpr int SP_METER_BG_WIDTH = 428;
constexpr int SP_METER_WIDTH = 400;
constexpr Vec3 SP_METER_BG_POS{-213, -50, 0};
constexpr Vec3 SP_METER_POS{-200, -50, 0};
constexpr Vec3 BUTTON_RECONNECT_POS{-130, -100, 0};
constexpr Vec3 BUTTON_NPC_POS{130, -100, 0};
// The cancel and leave buttons share one place, which works because `SetMode` gives them to
// different layouts.
constexpr Vec3 BUTTON_CANCEL_POS{0, -100, 0};
constexpr Vec3 BUTTON_LEAVE_POS{0, -100, 0};
constexpr Vec3 LOADING_OBJ_POS{210, -120, 0};
constexpr float LOADING_OBJ_SCALE = 0.5f;

// The left pivot matters beyond placement: `Show` scales the bar's width to zero, and it shrinks
// towards this edge.
constexpr SpriteParam MeterPart(std::string_view atlas, std::string_view name, Vec3 pos, int width,
                                SpriteType type = SpriteType::SLICED) {
    return {.atlas = atlas, .name = name, .type = type, .pivot = Pivot::LEFT, .pos = pos, .width = width};
}

}  // namespace

void GameDissconnectWaitDialog::Init(Callback<std::string> barFinish, Callback<bool, std::string> confirm,
                                     Action onRecconectCancel, Action onLeave) {
    onBarFinish = std::move(barFinish);
    onConfirm = std::move(confirm);
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    spMeterBg =
        dialog->AddSprite("meter_bg", MeterPart("UI", "window_progress_bar_base", SP_METER_BG_POS, SP_METER_BG_WIDTH));
    spMeter = dialog->AddSprite("meter", MeterPart("UI", "window_progress_bar_main", SP_METER_POS, SP_METER_WIDTH));
    // The glow is stretched whole along the bar, its ends as soft as its middle.
    spMeterAdd = dialog->AddSprite(
        "meter_add", MeterPart("UIAdd", "window_progress_bar_add", SP_METER_POS, SP_METER_WIDTH, SpriteType::SIMPLE));
    // This button and the next both lead to `Confirm`, told apart by the flag: true to reconnect,
    // false to play the computer.
    buttonReconnect = dialog->AddButton("reconnect", TextIndex::RECONNECT, BUTTON_RECONNECT_POS,
                                        Bind(this, &GameDissconnectWaitDialog::Confirm, true));
    buttonNpc = dialog->AddButton("npc", TextIndex::VS_NPC, BUTTON_NPC_POS,
                                  Bind(this, &GameDissconnectWaitDialog::Confirm, false));
    buttonCancel = dialog->AddButton("cancel", TextIndex::CANCEL, BUTTON_CANCEL_POS, std::move(onRecconectCancel));
    buttonLeave = dialog->AddButton("leave", TextIndex::LEAVE, BUTTON_LEAVE_POS, std::move(onLeave));
    objLoad = LoadAnimeObject::CreateHidden(this).At(LOADING_OBJ_POS).Scaled(LOADING_OBJ_SCALE);
    // All parts start hidden, and the first `SetMode` brings out those of its layout.
    SetActiveAll(false, spMeterBg, spMeter, spMeterAdd, buttonReconnect, buttonNpc, buttonCancel, buttonLeave);
    SetDepth(0);
}

int GameDissconnectWaitDialog::SetDepth(int depth) {
    return ChainDepth(depth, dialog, objLoad);
}

void GameDissconnectWaitDialog::SetMode(Mode next) {
    if (next == layout) return;
    layout = next;
    // `NONE` is remembered but leaves the parts as they are. Since it replaces the old layout,
    // choosing that layout again afterwards passes the check above and sets the parts anew.
    if (layout == Mode::NONE) return;
    // The layouts other than `CONFIRM` share the reconnecting text.
    labelMsg->SetText(layout == Mode::CONFIRM ? LABEL_MSG_CONFIRM_TEXT : LABEL_MSG_RECONNECT_TEXT);
    SetActiveAll(layout == Mode::BAR, spMeterBg, spMeter, spMeterAdd);
    SetActiveAll(layout == Mode::CONFIRM, buttonReconnect, buttonNpc);
    buttonCancel->SetActive(layout == Mode::RECONNECT_WAIT);
    buttonLeave->SetActive(layout == Mode::LEAVE);
}

// If the meter ran out while no user was set, the report is made here. The flag stays up until the
// next `Show` or `Hide`, so another id given in the meantime is reported too.
void GameDissconnectWaitDialog::SetTargetUserId(std::string userId) {
    awaitedUserId = std::move(userId);
    ReportEmptyMeter();
}

Routine GameDissconnectWaitDialog::Show(bool boardWasHitEnabled) {
    boardHitEnabled = boardWasHitEnabled;
    // Cleared before the fade, so an id that arrives during it is not reported on the strength of
    // an earlier meter.
    meterEmpty = false;
    // With each showing rather than with the layout: the hide before it took the ring away, and the layout may be the
    // one it had.
    if (layout != Mode::CONFIRM) objLoad->Show();
    // An earlier drain may have left both bars at zero width, so they are made full before the
    // window appears.
    spMeter->SetScale(1);
    spMeterAdd->SetScale(1);
    co_await DialogOwnerBase::Show(FADE_TIME);
    // Checked after the fade, because the layout may have changed or the dialog may have been
    // hidden during the wait. The meter then does not start.
    if (layout != Mode::BAR || !dialog->showFlg()) co_return;

    // Returns the tween so that the caller can chain onto it. `Restart` is used because the same
    // bars are drained again at later showings.
    const auto drain = [](CommonNGUISprite& sp) -> MyTween& {
        sp.SetAlpha(1);
        return MyTween::Restart(sp, Constants::PHOTON_DISSCONNECT_WAIT_TIME_FRIEND_PASSWORD)
            .Scale({0, 1, 1}, MyTween::EaseLiner);
    };
    // Just one of the two bars carries the callback, so a single drain calls `OnMeterEmpty` once.
    drain(spMeter).Then(Bind(this, &GameDissconnectWaitDialog::OnMeterEmpty));
    drain(spMeterAdd);
}

Routine GameDissconnectWaitDialog::Hide(float time) {
    // Stops the drain so that it cannot run out behind a hidden dialog. The glow's tween has no
    // callback and needs no such care.
    MyTween::Clear(spMeter);
    meterEmpty = false;
    // The ring is a child of this object and not of the window, so it has to be hidden separately.
    objLoad->Hide();
    co_await DialogOwnerBase::Hide(time);
}

void GameDissconnectWaitDialog::OnMeterEmpty() {
    // Set before reporting, since `ReportEmptyMeter` tests it. If no user is set yet, the flag
    // keeps the news for `SetTargetUserId`.
    meterEmpty = true;
    ReportEmptyMeter();
}

// Only a meter that has run out counts: one that has not started yet, or a layout without one, would otherwise skip the
// wait or offer a spectator the computer.
void GameDissconnectWaitDialog::ReportEmptyMeter() const {
    if (meterEmpty && awaitedUserId != Constants::NONE_SET_USER_ID) onBarFinish(awaitedUserId);
}

}  // namespace luminar
