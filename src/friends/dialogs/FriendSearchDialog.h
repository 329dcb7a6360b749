#pragma once

#include "client/icons/GameUserIconObject.h"
#include "ui/dialogs/CommonNGUIDialog.h"
#include "ui/widgets/InputObject.h"

namespace luminar {

/// Finds a player by his friend code, or among the recent opponents. It checks nothing.
class FriendSearchDialog final : public View<FriendSearchDialog, CommonNGUIDialog> {
public:
    static constexpr int CODE_LENGTH = 9;

    /// `onSearch` is given the code as it was typed, and `onBattleUser` a user's id.
    void Init(Action onClose, InputObject::OnText onSearch, const GameUserIconObject::UserAction& onBattleUser);
    /// Writes the names under the opponents whose profiles have come.
    void SetdateList();
    void SetClickActionEnableAll(bool enabled) override;

private:
    struct Opponent {
        Ref<GameUserIconObject> icon;
        Ref<CommonNGUILabel> labelName;
    };

    void CreateInput(InputObject::OnText search);
    /// From the search button and from the keyboard alike.
    void OnClickSearch(const std::string& friendCode);
    GameUserIconObject& AddOpponent(const std::string& userId);

    Ref<InputObject> objInput;
    InputObject::OnText onSearch;
    std::vector<Opponent> opponents;
};

}  // namespace luminar
