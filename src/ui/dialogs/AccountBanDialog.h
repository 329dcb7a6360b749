#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Tells the player that his account is closed, and offers to write to support or to quit.
class AccountBanDialog final : public View<AccountBanDialog, CommonNGUIDialog> {
public:
    static AccountBanDialog& CreateAccountBanDialog(NodeOf parent, bool active) { return CreateObject(parent, active); }

    void Init(std::string_view message, Action onInquiry, Action onQuit);

    Ref<CommonNGUIButton> buttonInquiries;
    Ref<CommonNGUIButton> buttonClose;
};

}  // namespace luminar
