#pragma once

#include "base/Files.h"
#include "title/TitleFlow.h"

namespace luminar {

class InheritConfirmDialog;

/// What the first registration and later changes of name and icon have in common: the requests, and what follows them.
class ProfileFlow : public TitleFlow {
public:
    using TitleFlow::TitleFlow;

    /// Builds the dialog that shows the transfer data; the flows below call it first.
    void Init() override;

protected:
    /// The image picker's answer: an icon, or else what the player is to be told.
    using PickedIcon = Result<Bytes>;

    /// The file as it was picked, whether or not it makes a picture.
    void PickIcon(Callback<PickedIcon> onAnswer);
    /// Bytes that make no picture are refused here, before they are sent.
    static PickedIcon CheckIcon(Bytes iconBytes);
    /// When the server takes it, it is the player's icon everywhere.
    Routine ConnectChangeUserIcon(Bytes iconBytes);
    /// Says why the server has refused a name.
    void TellNameError(State next);
    /// The name is one half of what moves an account, so the player is shown both whenever it changes.
    void ShowTransferData(Action onClosed);

private:
    Routine CloseTransferData(Action onClosed);

    Ref<InheritConfirmDialog> dialogInheritConfirm;
};

}  // namespace luminar
