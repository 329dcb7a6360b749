#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class ConnectJsonObject;
class InputObject;

/// Takes over the account of another device by its name and customer code. After that the game can only be quit: the
/// next start fetches the account's progress.
class InheritInputDialog final : public View<InheritInputDialog, CommonNGUIDialog> {
public:
    void Init();
    void SetClickActionBack(Action onAction) { GetButton("close")->SetClickAction(std::move(onAction)); }

private:
    InputObject& AddInput(std::string_view key, std::string_view caption, Vec3 pos);
    void CreateSuccessDialog();
    Routine ConnectExecInherit();

    Ref<InputObject> objInputName;
    Ref<InputObject> objInputCode;
    Ref<ConnectJsonObject> connectObject;
    Ref<CommonNGUIDialog> errorDialog;
    Ref<CommonNGUIDialog> dialogSuccess;
};

}  // namespace luminar
