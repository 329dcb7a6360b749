#pragma once

#include <gmock/gmock.h>
#include <sys/types.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/Files.h"

namespace luminar {

/// Someone playing the real game: a `luminar-drive` process on a profile of its own. A command that fails ends the
/// test; so does, when the game is closed, a logged error or a missing asset.
///
/// With LUMINAR_SHOTS set to a folder, `Shot` and every failure leave a screenshot there. With LUMINAR_SCREEN set to
/// a size such as 640x960, the game runs on a screen of that size.
class Player final {
public:
    using Options = std::vector<std::string>;

    /// `options` are those of the driver. The clock starts at noon on 2026-06-15 unless they say otherwise.
    explicit Player(Options options = {});
    Player(const Player&) = delete;
    ~Player();

    /// Runs commands, one to a line, and returns the last answer.
    nlohmann::json Do(std::string_view commands);

    nlohmann::json See() { return Do("see"); }
    /// The texts of the visible labels and the names of the visible sprites, from top to bottom.
    std::vector<std::string> Labels();
    std::vector<std::string> Sprites();
    bool SeesText(std::string_view part);
    bool SeesSprite(std::string_view name);
    void Shot(std::string_view name);

    /// Ends the game in good order, or as a power cut would.
    void Close();
    void Kill();
    /// Closes the game if it is running, and starts it again on the same profile.
    void Restart(Options options = {});

    const Path& dataFolder() const { return data.path(); }

private:
    void Launch(Options options);
    nlohmann::json Ask(const std::string& command);
    int AwaitExit();

    TemporaryFolder data;
    pid_t process = 0;
    std::FILE* commands = nullptr;
    std::FILE* answers = nullptr;
};

}  // namespace luminar
