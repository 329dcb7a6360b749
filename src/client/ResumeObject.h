#pragma once

#include "platform/scene/Component.h"

namespace luminar {

class ConnectJsonObject;

/// Tells the game server, silently, when the game comes back from the background; its answer brings lives and news up
/// to date.
class ResumeObject final : public Component {
public:
    static ResumeObject& instance();
    static void DestroyInstance();

    void Init();

private:
    void OnPause(bool paused) override;

    Ref<ConnectJsonObject> connectObj;
};

}  // namespace luminar
