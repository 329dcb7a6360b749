#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Tells the player that the moderators have refused his icon, or his name.
class TitleNgUserStateDialog final : public View<TitleNgUserStateDialog, CommonNGUIDialog> {
public:
    enum class Type { ICON, NAME };

    void Init();
    void SetType(Type type);
    void SetConfirmAction(Action action) { GetButton("confirm")->SetClickAction(std::move(action)); }
};

}  // namespace luminar
