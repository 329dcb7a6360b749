#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Asks whether the typed name is to be registered.
class TitleInitUserInfoConfirmDialog final : public View<TitleInitUserInfoConfirmDialog, CommonNGUIDialog> {
public:
    void Init(Action onYes, Action onNo);
    void SetUserName(std::string_view userName);
};

}  // namespace luminar
