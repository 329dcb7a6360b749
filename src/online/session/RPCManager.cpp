/*
 * Puts the three online managers on one node, removes them together, and reacts when the app is
 * paused while connected.
 */
#include "online/session/RPCManager.h"

#include "core/Constants.h"
#include "core/device/NativeUtilLib.h"
#include "platform/Singleton.h"

namespace luminar {

RPCManager& RPCManager::instance() {
    return LazyComponent<RPCManager>("RPCManager");
}

void RPCManager::DestroyInstance() {
    // Empties the slot first, so a second call finds null and returns.
    const Ref<RPCManager> manager = std::exchange(Lazy<Ref<RPCManager>>(), nullptr);
    if (!manager) return;
    // Must precede Destroy, which takes the connect manager away with the node.
    manager->pcm().Disconnect();
    manager->node().Destroy();
}

void RPCManager::OnWake() {
    connectManager = node().Add<PhotonConnectManager>();
    gameManager = node().Add<PhotonGameManager>();
    chatManager = node().Add<PhotonChatManager>();
}

void RPCManager::OnPause(bool paused) {
    // A paused game would keep its seat without ever moving.
    if (!paused) {
        // Runs on every resume, even if no delay was started.
        NativeUtilLib::CancelExitDelay();
    } else if (pcm().state() != PhotonConnectManager::State::DISCONNECT) {
        NativeUtilLib::ExitDelay(Constants::PAUSE_DELAY_EXIT_TIME);
    }
}

}  // namespace luminar
