#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Random.h"
#include "platform/net/NetworkTrouble.h"

namespace luminar {

/// What a run is started with.
struct RunOptions {
    /// The player's own folder: preferences, downloads and everything else the game keeps.
    Path profileFolder;
    /// The backend's address, without a slash at its end.
    std::string serverUrl;
    /// Certificates to trust in place of the system's; empty for those.
    Path caFile;
    int screenWidth = 640;
    int screenHeight = 1136;
    /// Without one, every run is different.
    std::optional<std::uint64_t> seed;
    /// With one, the wall clock starts there and advances with the frames. Without, it is the machine's.
    std::optional<DateTime> startTime;
    bool debugBuild = false;
    /// Whether a person is there: sounds are heard, addresses opened and file choosers shown. Otherwise they are only
    /// written into the `Journal`.
    bool interactive = false;
    /// None, but in tests of a poor connection.
    NetworkTrouble networkTrouble;
};

/// The running program, as the game sees it.
class Application final {
public:
    static const RunOptions& options();
    static bool IsDebugBuild() { return options().debugBuild; }
    static const Path& DataFolder() { return options().profileFolder; }
    static std::string Version();

    /// The source of all chance in the game, so that a seeded run repeats. `Fork` it for another thread.
    static Random& random();

    /// Ends the run after this frame.
    static void Quit();

    /// For tests of a poor connection: from now on, the exchanges meet this trouble.
    static void SetNetworkTrouble(const NetworkTrouble& trouble);

    static void SetFrameRate(int framesPerSecond);
    static int frameRate();
};

/// The logical screen, in pixels from its bottom-left corner. Its size is fixed for the run: the window scales it.
class Screen final {
public:
    static int Width() { return Application::options().screenWidth; }
    static int Height() { return Application::options().screenHeight; }
};

}  // namespace luminar
