/*
 * Brings the game up in a fixed order and returns it whole, or a failure with its message. The
 * profile comes first because the runtime needs its folder, and the boot scene comes last.
 */
#include "app/Game.h"

#include <csignal>

#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "platform/Clock.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Profile.h"
#include "server/Backend.h"

namespace luminar {

Result<std::unique_ptr<Game>> Game::Start(const GameOptions& options) {
    // A peer that has gone is an error of the write, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);

    RunOptions run = options.run;
    const Path dataFolder =
        options.dataFolder.empty() ? Profile::DefaultDataFolder("reversi-luminar") : options.dataFolder;
    // The address is still empty for the built-in backend, which has one only once it runs. That
    // empty address is what selects its profile.
    const auto profile = Profile::Open(dataFolder, run.serverUrl);
    if (!profile) return Failure{profile.error()};
    run.profileFolder = (*profile)->folder();

    std::unique_ptr<Game> game(new Game);
    game->profile = *profile;
    game->frames = std::make_unique<Runtime>(run);
    if (run.serverUrl.empty()) {
        try {
            game->builtIn = std::make_unique<server::Backend>(server::BackendOptions{
                .dataFolder = run.profileFolder / "server",
                .dev = run.debugBuild,
                .clock = run.startTime ? Clock::SharedNow() : DateTime::SystemNow,
            });
        } catch (const std::exception& error) {
            return Failure{error.what()};
        }
        game->frames->SetServerUrl(game->builtIn->baseUrl());
    }

    // Scenes are loaded by name, so the names must be known before the first load.
    RegisterScenes();
    WireFolders();
    Scenes::Load("Boot");
    return game;
}

Game::Game() = default;
// Members go in reverse order: the runtime, then the backend it talks to, then the profile.
Game::~Game() = default;

}  // namespace luminar
