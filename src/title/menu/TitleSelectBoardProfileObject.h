#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "title/menu/TitleMenuTypes.h"
#include "ui/view/View.h"

namespace luminar {

class CommonNGUILabel;
class CommonNGUISprite;
class GameUserIconObject;
class InputObject;

/// The card on the profile board: the player's icon, name and friend code. It only reports an edited name and a tap
/// on the icon; the title decides what comes of them.
class TitleSelectBoardProfileObject final : public View<TitleSelectBoardProfileObject> {
public:
    void Init(BoardEntryAction onEntry);
    int SetDepth(int depth) override;
    void SetHitEnable(bool enabled);

    std::string GetInputName() const;
    void SetInputName(std::string_view name);
    /// Puts the player's present name back into the field.
    void ResetInputName();
    /// Puts the last edited name, if there is one, back into the field.
    void UpdataInputName();
    void UpdateUserIcon();
    InputObject& GetInputNameObject() const;

private:
    void OnFinishInputName();
    void Report(BoardProfileType entry) const;

    BoardEntryAction onClickContainer;
    std::vector<Ref<CommonNGUISprite>> sprites;
    Ref<InputObject> inputName;
    Ref<CommonNGUILabel> labelFriendCode;
    Ref<GameUserIconObject> iconUser;
    std::optional<std::string> changeName;
};

}  // namespace luminar
