#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// Asks before the browser opens the help pages.
class HelpConfirmDialog final : public View<HelpConfirmDialog, ConfirmDialog> {
public:
    static HelpConfirmDialog& CreateConfirmDialog(NodeOf parent, bool active) { return CreateObject(parent, active); }

    void Init();
};

}  // namespace luminar
