#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Result.h"

namespace luminar {

/// A program of the desktop, started without a shell and watched without blocking. It may outlive this object.
class ChildProcess final {
public:
    enum class Output { DISCARD, KEEP };

    static Result<std::shared_ptr<ChildProcess>> Start(std::vector<std::string> command, Output output);

    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    bool HasEnded();
    void Terminate();
    /// What it has written to its standard output, whole once it has ended.
    const std::string& output() const { return written; }

private:
    ChildProcess(pid_t id, int pipe) : id(id), pipe(pipe) {}

    pid_t id;
    int pipe;
    bool ended = false;
    std::string written;
};

}  // namespace luminar
