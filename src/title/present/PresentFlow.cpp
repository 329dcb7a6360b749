/*
 * Runs the offer of a life for a watched movie as a chain of host states: the offer dialog opens,
 * accepting it moves on to the movie, and a granted result moves on to the message. Declining the
 * offer, or closing the message, ends in WAIT. The movie's outcome and its text stay in the shared
 * `present` object between the states.
 */
#include "title/present/PresentFlow.h"

#include "modes/lives/AdMoviePresent.h"
#include "modes/lives/TitlePresentAdConfirmDialog.h"
#include "ui/dialogs/MessageWithLifeDialog.h"

namespace luminar {

void PresentFlow::Init() {
    dialogPresentAdConfirmDialog = CreateDialog<TitlePresentAdConfirmDialog>(Bind(this, &PresentFlow::OnClickView),
                                                                             Bind(this, &PresentFlow::OnClickClose));
    dialogMessageWithLife = CreateDialog<MessageWithLifeDialog>();
    present = AdMoviePresent::Create(host.panelDialog);
}

void PresentFlow::StartState(State state) {
    switch (state) {
    case State::SHOW_PRESENT_AD_CONFIRM: Open(dialogPresentAdConfirmDialog); break;
    case State::SHOW_PRESENT_AD: Run(StartViewAdMovie()); break;
    case State::SHOW_MSG_DIALOG_WITH_LIFE: Run(StartShowMsgWithLifeDialog()); break;
    default: break;
    }
}

Routine PresentFlow::OnClickView() {
    host.RefreshBoards();
    co_await PutAway(dialogPresentAdConfirmDialog);
    host.ChangeState(State::SHOW_PRESENT_AD);
}

Routine PresentFlow::OnClickClose() {
    host.RefreshBoards();
    co_await Close(dialogPresentAdConfirmDialog, State::WAIT);
}

Routine PresentFlow::StartViewAdMovie() {
    co_await present->StartViewAdMovie();
    // Tested apart from the outcome, so a movie that was played without a grant still refreshes
    // the boards.
    if (present->moviePlayed()) host.RefreshBoards();
    if (present->outcome() != AdMoviePresent::Outcome::GRANTED) co_return host.Tell(present->message());
    host.ChangeState(State::SHOW_MSG_DIALOG_WITH_LIFE);
}

Routine PresentFlow::StartShowMsgWithLifeDialog() {
    // The text is what `present` holds from the movie state, so StartViewAdMovie must have run
    // before.
    co_await dialogMessageWithLife->AwaitTap(present->message());
    co_await Close(dialogMessageWithLife, State::WAIT);
}

}  // namespace luminar
