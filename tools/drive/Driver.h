#pragma once

#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "app/Game.h"
#include "base/Log.h"
#include "core/Enums.h"
#include "tools/drive/Hand.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Pace.h"

namespace luminar {

/// Works a game through lines of text, and answers each with a line of JSON that holds "ok". No command calls into a
/// screen: they look, wait, and move the `Hand`.
class Driver final {
public:
    /// The commands, for --help.
    static const std::string_view USAGE;

    Driver(Game& game, std::optional<double> speed);

    std::string Execute(std::string_view line);
    /// Lets the game boot, and then takes it to a scene as the title would, with the game mode set.
    Status GoToScene(const std::string& scene, std::optional<GameMode> mode);

    Pace& pace() { return frames; }
    /// What went wrong in the run so far: failed commands, logged errors and missing assets.
    std::vector<std::string> Complaints() const;

private:
    using Json = nlohmann::ordered_json;

    Status Dispatch(std::string_view verb, std::string_view rest, Json& answer);
    Status WaitFor(std::string_view what);
    Status Tap(std::string_view what);
    Status TapSquare(std::string_view code);
    Status Drag(std::string_view points);
    Status RunMonkey(std::string_view steps, Json& answer);
    Status Administer(std::string_view command, Json& answer);
    Status Measure(std::string_view seconds, Json& answer);
    void See(Json& answer) const;
    std::vector<std::string> Errors() const;

    Game& game;
    Pace frames;
    Hand hand;
    Monkey monkey;
    std::vector<std::string> failedCommands;

    mutable std::mutex errorsMutex;
    std::vector<std::string> errors;
    Log::Listener errorListener;
};

}  // namespace luminar
