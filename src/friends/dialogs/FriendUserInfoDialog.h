#pragma once

#include "friends/UserCard.h"
#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Another user's card, with the one thing that the player can do about their relation. A stranger can also be blocked,
/// and a friend's card shows how their games have gone.
class FriendUserInfoDialog final : public View<FriendUserInfoDialog, CommonNGUIDialog> {
public:
    /// NONE is a stranger, and REQUEST one whom the player has asked.
    enum class Type { NONE, FRIEND, BLOCK, REQUEST };

    /// `onAction` is given the type of the card.
    void Init(Callback<Type> onAction, Action onBlock, Action onClose);
    void SetData(Type cardType, const UserSummary& user);

private:
    void CreateRecord();
    void SetViewRecord(bool veiwFlg);
    void FillRecord(std::string_view userId);

    Ref<UserCard> card;
    Ref<CommonNGUILabel> labelMsg;
    Ref<CommonNGUIButtonClose> buttonClose;
    Ref<CommonNGUIButton> buttonAction;
    Ref<CommonNGUIButton> buttonBlock;
    /// All that only a friend's card has.
    std::vector<Ref<ViewBase>> recordParts;
    Type type = Type::NONE;
};

}  // namespace luminar
