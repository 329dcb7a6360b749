#pragma once

#include "online/session/PhotonChatManager.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

/// A line of the chat log: the sender's icon, his name and the time, and the text in a balloon. The player's own lines
/// stand on the right.
class GameChatContainer final : public View<GameChatContainer, BaseScrollContainer> {
public:
    static constexpr int CONTAINER_WIDTH = 640;
    static constexpr int CONTAINER_HEIGHT = 80;

    int width() const override { return CONTAINER_WIDTH; }
    int height() const override { return CONTAINER_HEIGHT; }
    void Init(const PhotonChatManager::MessageInfo& messageInfo);
};

}  // namespace luminar
