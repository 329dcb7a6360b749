#pragma once

#include "online/session/PhotonChatManager.h"
#include "online/session/PhotonConnectManager.h"
#include "online/session/PhotonGameManager.h"

namespace luminar {

/// The one object of online play that outlives scenes. It carries the three managers that share the realtime client.
///
/// It has no network view of its own nor send and serialisation rates: a call travels under its name to whoever hears
/// that name in the room, and each call and property change is sent as it is made, with no object state streamed.
class RPCManager final : public Component {
public:
    static RPCManager& instance();
    /// Also ends the connection, which nothing would look after any more.
    static void DestroyInstance();

    PhotonConnectManager& pcm() const { return connectManager; }
    PhotonGameManager& pgm() const { return gameManager; }
    PhotonChatManager& pchm() const { return chatManager; }

private:
    void OnWake() override;
    void OnPause(bool paused) override;

    Ref<PhotonConnectManager> connectManager;
    Ref<PhotonGameManager> gameManager;
    Ref<PhotonChatManager> chatManager;
};

}  // namespace luminar
