#pragma once

#include <string>

#include "online/session/PhotonChatManager.h"
#include "ui/view/View.h"

namespace luminar {

class ChatField;
class CommonNGUIButtonBase;
class CommonNGUISprite;
class GameChatScrollViewer;

/// The chat panel that slides up from the bottom edge: a text field over the log. Closed, it hangs below its origin.
class GameChatWinndow final : public View<GameChatWinndow> {
public:
    /// `onInputFinish` is given each text as it was typed; the panel grows by `addHeight` on a tall screen.
    void Init(int scrollPanelDepth, Callback<const std::string&> onInputFinish, Action onClose, int addHeight);
    int SetDepth(int depth) override;
    void SetHitEnable(bool enabled);

    Routine Open(float time = FADE_TIME);
    Routine Close(float time = FADE_TIME);

    void AddChatMessage(const PhotonChatManager::MessageInfo& messageInfo);
    void ClearChatMessage();

private:
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spFrame;
    Ref<ChatField> objInput;
    Ref<CommonNGUIButtonBase> buttonClose;
    Ref<GameChatScrollViewer> viewerScroll;
    bool open = false;
};

}  // namespace luminar
