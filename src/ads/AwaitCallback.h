#pragma once

#include "platform/scene/Callback.h"

namespace luminar {

/// Calls `start` and waits until it has called the action it is given, for at most `limit` seconds of game time. The
/// action may safely be called after that.
Routine AwaitCallback(double limit, Callback<Action> start);

}  // namespace luminar
