#pragma once

#include "ui/screen/InfoPanel.h"

namespace luminar {

/// The plate that explains the game for two players on one device.
class GameReadyOfflineFriendInfoViewer final : public View<GameReadyOfflineFriendInfoViewer, InfoPanel> {
public:
    void Init();
};

}  // namespace luminar
