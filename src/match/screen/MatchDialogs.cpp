/*
 * Keeps the match's dialogs, the dimming behind them and a queue of messages in step. Dialogs
 * register through Watch, and the watched list decides when the dimming may lift and whether the
 * board is covered. Messages share one window: Tell queues them, and ShowMessageDialog shows the
 * front one, closes it, starts the next and then calls onClose.
 */
#include "match/screen/MatchDialogs.h"

#include "core/util/ReversiUtil.h"
#include "core/util/TimeChecker.h"
#include "match/screen/MatchScreen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Panel.h"
#include "records/statistics/GameUserRecordDialog.h"
#include "ui/screen/FadeObject.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr int MESSAGE_DEPTH = 80;
constexpr Vec3 RECORD_POS{0, 30, -2};

}  // namespace

void MatchDialogs::CreateViews() {
    dialogCommon = Create<CommonNGUIDialog>().AtDepth(MESSAGE_DEPTH);
    // It covers the screen from wherever it stands, either way up.
    dialogCommon->SetHitSize(Canvas::Width(), 2 * Canvas::Height());

    // dialogRecord is looked up when the button is pressed, as it does not exist yet at this
    // point.
    const Action closeRecord = Bind(this, [this] { Close(*dialogRecord); });
    const int addHeight = ReversiUtil::GetAdjustHeightDiff(true, false);
    dialogRecord =
        Create<GameUserRecordDialog>(screen.panelDialog->depth + 1, closeRecord, addHeight).AtDepth(WINDOW_DEPTH);
    dialogRecord->SetPos(RECORD_POS);
}

Node& MatchDialogs::DialogParent() const {
    return screen.panelDialog->node();
}

void MatchDialogs::Watch(CommonNGUIDialog& dialog, bool closable) {
    const Action hide = Bind(&dialog, &CommonNGUIDialog::Hide, FADE_TIME);
    // A plain dialog is its own view and window, while an owner is the view around its window. One
    // that is not closable has an empty hide action but still counts as covering the board.
    watched.push_back({dialog, dialog, closable ? hide : nullptr});
}

void MatchDialogs::Watch(DialogOwnerBase& owner, bool closable) {
    const Action hide = Bind(&owner, &DialogOwnerBase::Hide, FADE_TIME);
    watched.push_back({owner, owner.dialog, closable ? hide : nullptr});
}

void MatchDialogs::Open(CommonNGUIDialog& dialog) {
    screen.fadeObj->Dim();
    dialog.Show();
}

void MatchDialogs::Open(DialogOwnerBase& owner) {
    screen.fadeObj->Dim();
    Run(owner.Show());
}

void MatchDialogs::Close(CommonNGUIDialog& dialog) {
    // Hidden first, so that Undim no longer finds this dialog up.
    dialog.Hide();
    Undim();
}

void MatchDialogs::Close(DialogOwnerBase& owner) {
    Run(owner.Hide());
    Undim();
}

void MatchDialogs::Undim() {
    // A dialog that is fading out is still active but no longer counts as up, so the dimming lifts
    // along with it.
    const auto isUp = [](const Watched& dialog) { return dialog.view->active() && dialog.window->showFlg(); };
    if (std::ranges::none_of(watched, isUp)) screen.fadeObj->Undim();
}

bool MatchDialogs::IsViewCantHitBoardDialog() const {
    // Stricter than Undim: a dialog covers the board until its fade has ended, so a tap cannot
    // reach a square through it.
    const auto isSeen = [](const Watched& dialog) { return dialog.view->active(); };
    return screen.fadeObj->isFadeOn() || std::ranges::any_of(watched, isSeen);
}

void MatchDialogs::CloseDialog() {
    DropMessages();
    for (const Watched& dialog : watched) {
        if (dialog.view->active()) dialog.hide();
    }
    Undim();
}

void MatchDialogs::Tell(Message message) {
    // A message stays in the queue while it is shown. A size of 1 therefore means that the window
    // was free, and a second message just waits.
    messages.push_back(message);
    if (messages.size() == 1) showing = Run(ShowMessageDialog(std::move(message)));
}

void MatchDialogs::DropMessages() {
    if (messages.empty()) return;
    // The dropped messages' onClose is not called, so whatever was to follow them does not happen.
    messages.clear();
    showing.Stop();
    dialogCommon->SetClickAction(nullptr);
    Close(*dialogCommon);
}

Routine MatchDialogs::ShowMessageDialog(Message message) {
    dialogCommon->SetSize(message.width, message.height);
    dialogCommon->SetMessage(message.text);
    // Where its caller puts it, not where an earlier message happened to leave the window.
    dialogCommon->SetY(message.y);
    dialogCommon->node().SetEulerAngles({0, 0, message.upsideDown ? 180 : 0});
    dialogCommon->SetClickAction([] {});  // The tap uses it up.
    if (message.dims) screen.fadeObj->Dim();
    dialogCommon->Show();

    TimeChecker timer = TimeChecker::CreateChecker(message.hideTime);
    // A cleared click action means that the window was tapped. With a hideTime of 0 only a tap
    // ends the wait.
    co_await Until([&] { return !dialogCommon->isSetClickAction() || (message.hideTime > 0 && timer.isTimeOver()); });
    co_await HideMessageDialog(message.closeTime);

    // Popped only after the closing time, so a message told meanwhile queues up instead of taking
    // the window.
    messages.pop_front();
    if (!messages.empty()) showing = Run(ShowMessageDialog(messages.front()));
    // Called on the routine's own copy, which outlives the pop. Coming last, it may tell a new
    // message: that one starts at once if the queue is empty.
    message.onClose();
}

Routine MatchDialogs::HideMessageDialog(float closeTime) {
    Close(*dialogCommon);
    co_await Seconds(closeTime);
}

void MatchDialogs::EndWithMessage(Message message, GameState messegeViewEndState) {
    host.ChangeState(GameState::VIEW_MESSAGE);
    PlaySe(SeType::SELECT_2);
    message.onClose += [this, messegeViewEndState] {
        // If the state has moved on while the message was up, it is left as it is.
        if (host.state() == GameState::VIEW_MESSAGE) host.ChangeState(messegeViewEndState);
    };
    Tell(std::move(message));
}

void MatchDialogs::ShowRecordDialog(std::string userId) {
    // The computer has no record to show, and a second window must not open over another dialog.
    if (userId.empty() || userId == Constants::NPC_USER_ID || IsViewCantHitBoardDialog()) return;
    dialogRecord->SetUser(userId);
    Open(*dialogRecord);
}

}  // namespace luminar
