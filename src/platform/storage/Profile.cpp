/*
 * Gives each server its own private folder and holds it through a file lock for as long as the
 * `Profile` lives. `Open` makes the folder, then the lock file, then takes the lock; closing the
 * descriptor in the destructor gives it up.
 */
#include "platform/storage/Profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "base/Text.h"

namespace luminar {

Path Profile::DefaultDataFolder(std::string_view application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / application;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share" / application;
}

Result<std::shared_ptr<Profile>> Profile::Open(const Path& dataFolder, std::string_view serverUrl) {
    const Path folder = std::filesystem::absolute(dataFolder) / (serverUrl.empty() ? "local" : EscapeUri(serverUrl));
    if (const Status made = CreatePrivateFolder(folder); !made) return Failure{made.error()};

    // Close-on-exec keeps a started program from inheriting the descriptor and, with it, the lock.
    const int lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) return Failure{fmt::format("cannot write to {}", folder.string())};
    // Owns the descriptor before the lock is tried, so the failing return below closes it too.
    std::shared_ptr<Profile> profile(new Profile(folder, lock));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        return Failure{fmt::format("another game is running on {}; close it or use --data-dir", folder.string())};
    }
    return profile;
}

Profile::~Profile() {
    close(lock);
}

}  // namespace luminar
