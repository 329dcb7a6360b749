#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class GameUserIconObject;
class InputObject;

/// Welcomes a new player, and lets him choose an icon and type a name.
class TitleInitUserInfoChangeDialog final : public View<TitleInitUserInfoChangeDialog, CommonNGUIDialog> {
public:
    void Init(Action onClickIcon, Action onButtonOk);
    /// The icon and the field too.
    void SetClickActionEnableAll(bool enabled) override;

    std::string GetUserName() const;
    void UpdateUserIcon();

private:
    Ref<GameUserIconObject> iconUser;
    Ref<InputObject> inputName;
};

}  // namespace luminar
