#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"
#include "ui/life/LifeViewer.h"

namespace luminar {

/// A message with the player's hearts below it.
class MessageWithLifeDialog final : public View<MessageWithLifeDialog, CommonNGUIDialog> {
public:
    static MessageWithLifeDialog& CreateDialogObject(NodeOf parent, bool active) {
        return CreateObject(parent, active);
    }

    void Init();
    void SetSize(int width, int height, bool withHitSizeFlg = false) override;

    Ref<LifeViewer> viewerLife;
};

}  // namespace luminar
