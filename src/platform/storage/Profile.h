#pragma once

#include <memory>
#include <string_view>

#include "base/Files.h"

namespace luminar {

/// A player's folder for one server, readable by its owner only and held by one game at a time.
class Profile final {
public:
    /// $XDG_DATA_HOME/`application`, or where that variable points by default.
    static Path DefaultDataFolder(std::string_view application);

    /// Makes and locks the profile below `dataFolder`. An empty `serverUrl` stands for the built-in backend.
    static Result<std::shared_ptr<Profile>> Open(const Path& dataFolder, std::string_view serverUrl);

    Profile(const Profile&) = delete;
    ~Profile();

    const Path& folder() const { return location; }

private:
    Profile(Path location, int lock) : location(std::move(location)), lock(lock) {}

    Path location;
    int lock;
};

}  // namespace luminar
