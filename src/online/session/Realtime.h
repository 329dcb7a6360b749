#pragma once

#include "platform/realtime/RealtimeClient.h"

namespace luminar {

/// The run's one realtime client. It is polled at the start of every frame, in every scene, and the driver holds game
/// time while it waits for the service.
RealtimeClient& Realtime();

}  // namespace luminar
