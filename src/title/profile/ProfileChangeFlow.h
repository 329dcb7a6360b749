#pragma once

#include "title/profile/ProfileFlow.h"

namespace luminar {

class TitleChangeUserInfoConfirmDialog;
class UserIconSetConfirmDialog;

/// Changes of name and icon from the profile board. Each is allowed once a day, and always when the moderators have
/// refused the present one.
class ProfileChangeFlow final : public ProfileFlow {
public:
    using ProfileFlow::ProfileFlow;

    void Init() override;
    void StartState(State state) override;

    /// The player has edited the name on his card.
    void OfferNameChange();

private:
    void AskToUseChange(Action onYes);
    void RefuseName(std::string reason);
    Routine ConnectChangeUserName();

    void OfferIconChange();
    void OnClickChangeIcon();
    void OnClickResetIcon();
    Routine OnFinishIconSelectDialog(PickedIcon icon);
    Routine ChangeIcon(Bytes picked, bool usesUpChange);

    Ref<TitleChangeUserInfoConfirmDialog> dialogChangeUserInfoConfirm;
    Ref<UserIconSetConfirmDialog> dialogIconConfirm;
    std::string inputName;
};

}  // namespace luminar
