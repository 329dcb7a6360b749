#pragma once

#include "online/session/PhotonChatManager.h"
#include "ui/lists/BaseScrollOnlyViewer.h"

namespace luminar {

/// The chat log: the latest lines, the newest at the top.
class GameChatScrollViewer final : public View<GameChatScrollViewer, BaseScrollOnlyViewer> {
public:
    static constexpr int VIEW_MESSAGE_MAX = 30;
    static constexpr int DEFAULT_HEIGHT = 120;

    void Init(int scrollPanelDepth, int listHeight);
    /// The log stays scrolled as it is.
    void AddChatMessage(const PhotonChatManager::MessageInfo& messageInfo);
    int ViewNum() const;

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }
};

}  // namespace luminar
