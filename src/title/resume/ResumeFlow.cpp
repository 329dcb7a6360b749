/*
 * Offers an interrupted game to the player, who resumes it or gives it up. Init chooses between
 * two set-ups: a lapsed daily game gets a single button leading to Forget, while any other game
 * gets the offer and a second dialog for giving up, with Swap going back and forth between them.
 * Giving up sends the loss report, if there is one, and then also ends in Forget, which clears the
 * saved game and closes into WAIT.
 */
#include "title/resume/ResumeFlow.h"

#include "client/ConnectJsonObject.h"
#include "core/GlobalData.h"
#include "core/util/ReversiUtil.h"
#include "match/data/BreakPlayData.h"
#include "online/data/GameBattleSaveData.h"
#include "records/data/EventDataMaser.h"
#include "title/resume/TitleBrakeConfirmDialog.h"
#include "title/resume/TitleBreakDestroyConfirmDialog.h"

namespace luminar {
namespace {

constexpr Vec3 DIALOG_POS{0, -110, 0};

// A daily game lapses with the calendar month, not after a number of days: one of 31 March has
// lapsed on 1 April, but one of 1 March has not on 31 March. The year is compared too, so the same
// month a year later counts as lapsed. Other modes never lapse.
bool HasLapsed(const BreakPlay& game) {
    const DateTime now = GlobalData::instance().serverTime;
    const DateTime day = game.dailySelectDate;
    return game.gameMode == GameMode::DAILY && (day.Year() != now.Year() || day.Month() != now.Month());
}

// One reason is enough to make the game free: the mode LOCAL_FRIEND, a life-free event, or a free
// period for the mode.
bool CostsLife(GameMode gameMode) {
    return gameMode != GameMode::LOCAL_FRIEND && !EventDataMaser::instanse().CheckLifeFreeEvent() &&
           !ReversiUtil::CheckFreePeriodLife(gameMode);
}

ConnectType RequestOf(const BreakPlayData::LossReport& report) {
    using Request = BreakPlayData::LossReport::Request;
    if (report.request == Request::LEAVE_ROOM) return ConnectType::LEAVE_ROOM;
    // END_GAME_CHALLENGE is what remains after the other two, so a new kind of request would be
    // sent as that until it gets a test of its own.
    return report.request == Request::END_GAME_DAILY ? ConnectType::END_GAME_DAILY : ConnectType::END_GAME_CHALLENGE;
}

}  // namespace

bool ResumeFlow::CheckBreakData() {
    const BreakPlayData& game = BreakPlayData::instanse();
    // The flag alone is not enough: a game whose mode has no offer text counts as no game, so the
    // dialog is not opened without a message.
    return game.breakFlg && TitleBrakeConfirmDialog::CanOffer(game.gameMode);
}

void ResumeFlow::Init() {
    // Without a game neither dialog is created, so SHOW_BREAK_GAME_CONFIRM may be entered only
    // when CheckBreakData was true at this point.
    if (!CheckBreakData()) return;
    const BreakPlay& game = BreakPlayData::instanse();
    dialogBreakConfirm = CreateDialogAt<TitleBrakeConfirmDialog>(
        DIALOG_POS, Bind(this, [this] { Run(Close(dialogBreakConfirm, State::WAIT)); }));

    if (HasLapsed(game)) {
        dialogBreakConfirm->TellLapsed(Bind(this, &ResumeFlow::Forget, dialogBreakConfirm));
    } else {
        // Created only for a game that can still be resumed; Forget takes the empty reference as
        // the sign that no life is involved.
        dialogBreakDestroyConfirm = CreateDialogAt<TitleBreakDestroyConfirmDialog>(
            DIALOG_POS, CostsLife(game.gameMode), Bind(this, &ResumeFlow::OnClickDestroy),
            Bind(this, [this] { Run(Swap(dialogBreakDestroyConfirm, dialogBreakConfirm)); }));
        dialogBreakConfirm->Offer(game.gameMode, Bind(this, &ResumeFlow::OnClickResume),
                                  Bind(this, &ResumeFlow::Swap, dialogBreakConfirm, dialogBreakDestroyConfirm));
    }
    // Set here, once the branch above has added its buttons, since this dialog's Init sets no
    // depth itself.
    dialogBreakConfirm->SetDepth(TitleHost::DIALOG_DEPTH);
}

void ResumeFlow::StartState(State state) {
    if (state == State::SHOW_BREAK_GAME_CONFIRM) Open(dialogBreakConfirm);
}

Routine ResumeFlow::OnClickResume() {
    co_await host.CloseDialog(dialogBreakConfirm);
    const bool online = Constants::IsOnlineMode(BreakPlayData::instanse().gameMode);
    host.LeaveTo(online ? Constants::SCENE_NAME_RECONNECT : Constants::SCENE_NAME_GAME);
}

Routine ResumeFlow::OnClickDestroy() {
    // No cancelling from here on: the life would be spent and the game kept.
    dialogBreakDestroyConfirm->SetClickActionEnableAll(false);
    // Without a report there is nothing to send, and the game is forgotten at once.
    if (const auto report = BreakPlayData::instanse().MakeLossReport()) {
        connect().Init(RequestOf(*report));
        for (const FormField& field : report->form) connect().SetTypeFormData(field.name, field.value);
        co_await connect().Connect();
    }
    co_await Forget(dialogBreakDestroyConfirm);
}

Routine ResumeFlow::Swap(Ref<CommonNGUIDialog> from, Ref<CommonNGUIDialog> to) {
    // The first dialog is closed before the second opens, so the two do not overlap.
    co_await host.CloseDialog(from);
    co_await host.OpenDialog(to);
}

Routine ResumeFlow::Forget(Ref<CommonNGUIDialog> dialog) {
    GameBattleSaveData::instance().ClearOneGameViewInfo();
    // Before the second in which the heart goes: the loss is booked, and a quit then must not leave the game to be
    // resumed, or reported and paid for again.
    BreakPlayData::instanse().Clear();
    // Missing for a lapsed game, which goes straight on to closing.
    if (dialogBreakDestroyConfirm) co_await dialogBreakDestroyConfirm->ShowLifeSpent();
    co_await Close(dialog, State::WAIT);
}

}  // namespace luminar
