#pragma once

#include <string>

#include "platform/Application.h"

namespace CLI {
class App;
}

namespace luminar {

/// What the command line says about a run, for the game and for the driver alike.
struct GameOptions {
    /// Adds the options that both programs take. This object must outlive the parsing.
    void AddTo(CLI::App& program);

    /// An empty `serverUrl` asks for the built-in backend. The profile's folder is not known yet.
    RunOptions run;
    /// Holds a profile for each server; empty for the user's own.
    Path dataFolder;
};

}  // namespace luminar
