#pragma once

#include "online/session/PhotonConnectManager.h"
#include "online/session/RPCManager.h"

namespace luminar {

/// Short for `RPCManager::instance().pcm()`.
inline PhotonConnectManager& Connection() {
    return RPCManager::instance().pcm();
}

}  // namespace luminar
