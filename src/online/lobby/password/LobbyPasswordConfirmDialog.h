#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Asks whether to enter the room of a password, or to open it when there is none.
class LobbyPasswordConfirmDialog final : public View<LobbyPasswordConfirmDialog, CommonNGUIDialog> {
public:
    void Init(Action onCancel);
    void SetFound(std::string_view password, Action onConfirm);
    void SetNotFound(std::string_view password, Action onConfirm);

private:
    Ref<CommonNGUIButton> buttonConfirm;
};

}  // namespace luminar
