/*
 * Keeps the realtime client inside a lazily made service, so the first call of `Realtime` also
 * enlists it for polling in every later frame.
 */
#include "online/session/Realtime.h"

#include "platform/PendingWork.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

struct PolledClient final : Service {
    void BeginFrame() override { client.Poll(); }

    RealtimeClient client;
    // Declared after `client` so that it is destroyed first; its question captures `this` and must
    // not outlive the client.
    PendingWork answers{[this] { return client.IsWaitingForService() && !client.HasNews(); }};
};

}  // namespace

RealtimeClient& Realtime() {
    return Lazy<PolledClient>().client;
}

}  // namespace luminar
