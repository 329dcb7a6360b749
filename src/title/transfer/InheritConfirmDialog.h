#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class CaptureScreen;
class ConnectDialog;

/// Shows the name and the customer code that move the account to another device, and helps the player to keep them:
/// by mail, or as a screenshot.
class InheritConfirmDialog final : public View<InheritConfirmDialog, CommonNGUIDialog> {
public:
    void Init();
    int SetDepth(int depth) override;
    void Show(float time = FADE_TIME) override;
    void SetClickActionBack(Action onAction) { GetButton("close")->SetClickAction(std::move(onAction)); }

private:
    void OnClickMail();
    void OnClickCamera();
    Routine TakeScreenshot();
    Routine Flash();
    Routine TellFailure();

    Ref<CommonNGUILabel> nameValueLabel;
    Ref<CommonNGUISprite> flashSp;
    Ref<ConnectDialog> loadingDialog;
    Ref<CommonNGUIDialog> messageDialog;
    Ref<CaptureScreen> captureScreen;
    /// It ends with the dialog, so that closing in mid-capture leaves the camera ready.
    RoutineHandle capture;
};

}  // namespace luminar
