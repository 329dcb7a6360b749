#pragma once

#include "title/profile/ProfileFlow.h"

namespace luminar {

class TitleInitUserInfoChangeDialog;
class TitleInitUserInfoConfirmDialog;

/// A new player's way to the menu: he may choose an icon, and must register a name. Neither counts as the day's change.
class RegistrationFlow final : public ProfileFlow {
public:
    using ProfileFlow::ProfileFlow;

    void Init() override;
    void StartState(State state) override;

private:
    void OnClickIcon();
    Routine OnFinishIconSelectDialogInit(PickedIcon picked);
    void OnClickOk();
    void OnClickCancel();
    Routine ConnectChangeUserNameInit();

    Ref<TitleInitUserInfoChangeDialog> dialogInitUserInfoChange;
    Ref<TitleInitUserInfoConfirmDialog> dialogInitUserInfoConfirm;
};

}  // namespace luminar
