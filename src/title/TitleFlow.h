#pragma once

#include "title/TitleHost.h"

namespace luminar {

/// One of the title's errands, with its dialogs and requests. It has the screen while the title is in one of its
/// states, and hands it on by changing to another.
class TitleFlow : public Component {
public:
    using State = TitleState;

    explicit TitleFlow(TitleHost& host) : host(host) {}

    /// Builds the dialogs, hidden.
    virtual void Init() {}
    /// Every flow hears of every state that the title enters, and passes over those of the others.
    virtual void StartState(State state) = 0;

protected:
    template <class Dialog, class... Arguments>
    Dialog& CreateDialogAt(Vec3 pos, Arguments&&... arguments) {
        Dialog& dialog = Dialog::CreateHidden(host.panelDialog, std::forward<Arguments>(arguments)...);
        dialog.SetDepth(TitleHost::DIALOG_DEPTH);
        dialog.SetPos(pos);
        return dialog;
    }
    template <class Dialog, class... Arguments>
    Dialog& CreateDialog(Arguments&&... arguments) {
        return CreateDialogAt<Dialog>(TitleHost::DIALOG_POS, std::forward<Arguments>(arguments)...);
    }

    void Open(CommonNGUIDialog& dialog);
    /// Hides the dialog and the dimmer, then enters `next`.
    Routine Close(Ref<CommonNGUIDialog> dialog, State next);
    Action Closer(CommonNGUIDialog& dialog, State next = State::WAIT);
    /// Hides the dialog, but leaves the screen dimmed for what follows.
    Routine PutAway(Ref<CommonNGUIDialog> dialog);
    Routine EnsureDimmed();
    void UndimAndEnter(State next);

    ConnectJsonObject& connect() const;
    /// Says that the last request has failed.
    void TellError(State next = State::WAIT);

    TitleHost& host;
};

}  // namespace luminar
