#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// Asks before stamps are switched off and, in a room with chat, before stamps and chat are switched either way.
class StampOffConfirmDialog final : public View<StampOffConfirmDialog, ConfirmDialog> {
public:
    static StampOffConfirmDialog& CreateDialogObject(NodeOf parent, bool active) {
        return CreateObject(parent, active);
    }

    void Init();
    /// It is given true for yes.
    void SetClickAction(Callback<bool> onAnswer);
    void ChangeStampAndChatOffMessage();
    void ChangeStamoAndChatOnMessage();

private:
    Ref<CommonNGUILabel> labelTitle;
    Ref<CommonNGUILabel> labelMsg;
};

}  // namespace luminar
