#pragma once

#include <memory>

#include "app/GameOptions.h"
#include "base/Result.h"
#include "platform/Runtime.h"

namespace luminar {

class Profile;
namespace server {
class Backend;
}

/// The whole game, ready for its first frame: the profile, the built-in backend unless a server was named, and the
/// runtime with the boot scene on its way. A window or the driver turns the frames.
class Game final {
public:
    static Result<std::unique_ptr<Game>> Start(const GameOptions& options);
    ~Game();

    Runtime& runtime() { return *frames; }
    /// Null when the game plays on another server.
    server::Backend* backend() { return builtIn.get(); }

private:
    Game();

    std::shared_ptr<Profile> profile;
    std::unique_ptr<server::Backend> builtIn;
    std::unique_ptr<Runtime> frames;
};

}  // namespace luminar
