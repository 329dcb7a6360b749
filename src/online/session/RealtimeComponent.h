#pragma once

#include "online/session/Realtime.h"
#include "platform/scene/Component.h"

namespace luminar {

/// A component that hears the run's realtime client for as long as it lives.
class RealtimeComponent : public Component, protected RealtimeListener {
protected:
    RealtimeComponent() { Realtime().AddListener(*this); }

private:
    void OnDestroy() final { Realtime().RemoveListener(*this); }
};

}  // namespace luminar
