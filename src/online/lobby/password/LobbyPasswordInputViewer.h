#pragma once

#include "ui/buttons/CommonNGUIButton.h"
#include "ui/life/LifeViewer2.h"
#include "ui/widgets/InputObject.h"

namespace luminar {

/// Where the word that two players have agreed on is typed. It starts with the one that was used last.
class LobbyPasswordInputViewer final : public View<LobbyPasswordInputViewer> {
public:
    /// `onInputFinish` is given the text, empty or not, whenever the decide button is tapped.
    void Init(Callback<std::string> onInputFinish);
    int SetDepth(int depth) override;

    const std::string& inputValue() const { return inputObject->value(); }

private:
    void OnClickInput();

    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spFrame;
    Ref<LifeViewer2> viewerLife;
    Ref<CommonNGUILabel> labelMsg;
    Ref<InputObject> inputObject;
    Ref<CommonNGUIButton> buttonInput;
    Callback<std::string> onInputFinish;
};

}  // namespace luminar
