#pragma once

#include "friends/UserCard.h"
#include "friends/block/BlockReasonSelectDialog.h"

namespace luminar {

/// Asks before a user is blocked, and why. It gives way to the list of reasons while one is chosen, and keeps the
/// choice for the next user.
class BlockConfirmDialog final : public View<BlockConfirmDialog, CommonNGUIDialog> {
public:
    void Init(Action onBlock, const Action& onClose);
    void SetData(const UserSummary& user) { card->SetUser(user); }
    /// The code to send.
    int blockReason() const { return blockReasonSelectDialog->selected().code; }

    int SetDepth(int depth) override;
    void SetClickActionEnableAll(bool enabled) override;

private:
    Routine ShowSelectDialog();
    Routine HideSelectDialog();

    Ref<UserCard> card;
    Ref<CommonNGUISprite> spInputBg;
    Ref<CommonNGUILabel> labelSelect;
    /// A sibling, since it is up while this one is hidden.
    Ref<BlockReasonSelectDialog> blockReasonSelectDialog;
};

}  // namespace luminar
