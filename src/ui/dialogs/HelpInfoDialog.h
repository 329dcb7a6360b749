/*
 * Keeps references to the labels and the button that change after Init, so that one window can
 * serve several topics.
 */
#pragma once

#include "core/Constants.h"
#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Explains one topic of the help.
class HelpInfoDialog final : public View<HelpInfoDialog, CommonNGUIDialog> {
public:
    static HelpInfoDialog& CreateDialogObject(NodeOf parent, bool active) { return CreateObject(parent, active); }

    void Init(Action onClose = {});
    void SetInfo(Constants::HelpIndex helpIndex);
    // Needs the button that Init makes, so it can't be called earlier.
    void SetCloseAction(Action onClose) { buttonClose->SetClickAction(std::move(onClose)); }

private:
    Ref<CommonNGUILabel> labelTitle;
    Ref<CommonNGUILabel> labelInfol;
    Ref<CommonNGUIButtonClose> buttonClose;
};

}  // namespace luminar
