/*
 * Gives the flows their common steps for dialogs, dimming and errors, all carried out through the
 * host, whose ChangeState ends a flow's turn.
 */
#include "title/TitleFlow.h"

#include "client/ConnectJsonObject.h"
#include "client/ErrorText.h"

namespace luminar {

void TitleFlow::Open(CommonNGUIDialog& dialog) {
    Run(host.OpenDialog(dialog));
}

Routine TitleFlow::Close(Ref<CommonNGUIDialog> dialog, State next) {
    co_await host.CloseDialog(dialog);
    host.ChangeState(next);
}

Action TitleFlow::Closer(CommonNGUIDialog& dialog, State next) {
    return Bind(this, &TitleFlow::Close, Ref<CommonNGUIDialog>(dialog), next);
}

Routine TitleFlow::PutAway(Ref<CommonNGUIDialog> dialog) {
    dialog->Hide();
    co_await Seconds(FADE_TIME);
}

Routine TitleFlow::EnsureDimmed() {
    // Costs no time when the screen is already dimmed, so a flow can await this whether or not
    // PutAway came before.
    if (host.fadeObj->isFadeOn()) co_return;
    host.fadeObj->Dim();
    co_await Seconds(FADE_TIME);
}

void TitleFlow::UndimAndEnter(State next) {
    host.fadeObj->Undim();
    host.ChangeState(next);
}

ConnectJsonObject& TitleFlow::connect() const {
    return host.connectObject;
}

void TitleFlow::TellError(State next) {
    host.Tell(ErrorText(connect().responseCode), next);
}

}  // namespace luminar
