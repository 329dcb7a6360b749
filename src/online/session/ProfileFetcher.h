#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace luminar {

class ConnectJsonObject;

/// Fetches the profiles of the room's other users from the game server, one at a time, into the profile cache.
class ProfileFetcher final {
public:
    /// Ignores the own user, the computer, and a user who is already waiting.
    void Add(const std::string& userId);
    /// Once a frame.
    void Step();

    /// Oldest first; the first is the one being fetched.
    const std::vector<std::string>& waiting() const { return getUserInfoList; }

private:
    void Fetch(const std::string& userId);

    std::vector<std::string> getUserInfoList;
    Ref<ConnectJsonObject> getUserInfoConnector;  // belongs to the scene, and goes with it
    bool getUserInfoEndFlg = false;               // a fetch is under way
};

}  // namespace luminar
