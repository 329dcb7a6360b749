#pragma once

#include "friends/UserCard.h"
#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Puts a friend request before the player. There is no way out but to accept it, hold it or delete it.
class FriendReserveDialog final : public View<FriendReserveDialog, CommonNGUIDialog> {
public:
    void Init(Action onOk, Action onReserve, Action onRemove);
    void SetData(const UserSummary& user) { card->SetUser(user); }

private:
    Ref<UserCard> card;
};

}  // namespace luminar
