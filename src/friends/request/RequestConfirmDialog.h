#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Asks before a friend request or a block goes to an opponent.
class RequestConfirmDialog final : public View<RequestConfirmDialog, CommonNGUIDialog> {
public:
    /// What YES agrees to.
    enum class Type { REQUEST, BLOCK };

    void Init(Action onYes, Action onCancel);
    /// Also puts the question.
    void SetType(Type kind);
    Type type() const { return confirmType; }

private:
    Type confirmType = Type::REQUEST;
};

}  // namespace luminar
