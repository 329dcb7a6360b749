/*
 * Makes and opens the data folder and locks the open descriptor, which keeps the lock until it is
 * closed.
 */
#include "server/DataFolderHold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/core.h>

#include <stdexcept>

namespace luminar::server {

DataFolderHold::DataFolderHold(const Path& folder) {
    if (const Status made = CreatePrivateFolder(folder); !made) throw std::runtime_error(made.error());
    // O_CLOEXEC keeps the descriptor, and the lock with it, from passing to a program that this
    // process starts.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error(fmt::format("cannot open {}", folder.string()));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Closed by hand, because the destructor does not run when a constructor throws.
        close(descriptor);
        std::error_code ignored;
        const Path named = std::filesystem::weakly_canonical(folder, ignored);
        throw std::runtime_error(fmt::format("another server is serving from {}; stop it or name another --data-dir",
                                             named.empty() ? folder.string() : named.string()));
    }
}

DataFolderHold::~DataFolderHold() {
    close(descriptor);
}

}  // namespace luminar::server
