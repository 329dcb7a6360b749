/*
 * Starts a program with `posix_spawnp` and lets the caller poll it. With `KEEP`, its standard
 * output comes back through a non-blocking pipe that each `HasEnded` call empties into `written`,
 * so the output grows only as the caller polls.
 */
#include "platform/device/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace luminar {

Result<std::shared_ptr<ChildProcess>> ChildProcess::Start(std::vector<std::string> command, Output output) {
    int ends[2] = {-1, -1};
    if (output == Output::KEEP && pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return Failure{std::strerror(errno)};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::KEEP) {
        // The copy must precede the closing of higher descriptors below, which takes the pipe's
        // own end with it.
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // A browser must not keep the game's sockets or its lock on the profile.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t id = 0;
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output == Output::KEEP) close(ends[1]);

    // Made before the error check, so that on failure its destructor closes the reading end.
    std::shared_ptr<ChildProcess> child(new ChildProcess(id, ends[0]));
    if (error != 0) return Failure{"cannot start " + command[0] + ": " + std::strerror(error)};
    return child;
}

ChildProcess::~ChildProcess() {
    if (pipe >= 0) close(pipe);
}

bool ChildProcess::HasEnded() {
    // A reaped id may be given to another process, so `ended` stops further waiting on it. The
    // wait comes before the read: once the exit is seen, all that the program wrote is already in
    // the pipe.
    ended = ended || waitpid(id, nullptr, WNOHANG) != 0;
    char buffer[1024];
    for (ssize_t count; pipe >= 0 && (count = read(pipe, buffer, sizeof buffer)) > 0;) written.append(buffer, count);
    return ended;
}

void ChildProcess::Terminate() {
    if (!HasEnded()) kill(id, SIGTERM);
}

}  // namespace luminar
