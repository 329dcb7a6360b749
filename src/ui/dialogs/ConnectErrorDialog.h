#pragma once

#include "ui/dialogs/SystemQuestion.h"

namespace luminar {

/// Asks whether a failed request is to be sent again.
class ConnectErrorDialog final : public View<ConnectErrorDialog, SystemQuestion> {
public:
    void Init(Action onClickYes, Action onClickNo);
    /// The cause, below the window; in debug builds only.
    void DebugSetMessage(std::string_view text);

private:
    Ref<CommonNGUILabel> labelDebMsg;
};

}  // namespace luminar
