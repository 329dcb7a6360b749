#pragma once

#include <string>

#include "ui/dialogs/DialogOwner.h"
#include "ui/widgets/InputObject.h"

namespace luminar {

/// Asks for the player's name, starting from the present one.
class InputNameWindow final : public DialogOwner<InputNameWindow> {
public:
    void Init(Action onClickDecision, Action onClickCancel);
    int SetDepth(int depth) override { return ChainDepth(depth, dialog, inputObject); }

    Routine Show(float time = FADE_TIME) override;
    Routine Hide(float time = FADE_TIME) override;

    const std::string& GetInputName() const { return inputObject->value(); }
    bool viewFlg() const { return active() && viewing; }

    /// For the opener to set and read back.
    bool boardHitEnabled = false;

private:
    Ref<InputObject> inputObject;
    bool viewing = false;
};

}  // namespace luminar
