/*
 * Runs one game as a command-line tool: it parses the options, starts the game, goes to a scene if
 * asked, then executes each line of standard input that is not blank and prints the answer.
 * Answers go to standard output and failures to standard error. When the input ends, the driver's
 * complaints decide the exit status.
 */
#include <poll.h>

#include "base/CommandLine.h"
#include "base/Text.h"
#include "tools/drive/Driver.h"

namespace luminar {
namespace {

// `--mode` is checked against these keys, so the lookup in `Drive` cannot miss.
const std::map<std::string, GameMode> GAME_MODES{
    {"ONLINE_FREE", GameMode::ONLINE_FREE},
    {"ONLINE_RANKING", GameMode::ONLINE_RANKING},
    {"ONLINE_FRIEND", GameMode::ONLINE_FRIEND},
    {"ONLINE_PASSWORD", GameMode::ONLINE_PASSWORD},
    {"LOCAL_FRIEND", GameMode::LOCAL_FRIEND},
    {"DAILY", GameMode::DAILY},
    {"ARCADE", GameMode::ARCADE},
};

struct DriveOptions {
    // The parser keeps references to these fields and the callbacks keep `this`, so the object
    // must stay where it is until parsing is over.
    void AddTo(CLI::App& program) {
        game.AddTo(program);
        program.add_option("--seed", game.run.seed, "The seed of all chance (1)");
        program
            .add_option_function<std::string>(
                "--now", [this](const std::string& text) { TakeNow(text); },
                "Start the device's and the built-in backend's clocks here")
            ->type_name("DATE");
        program.add_flag("--debug-build", game.run.debugBuild, "Act as a debug build");
        CLI::Option* sceneOption = program.add_option("--scene", scene, "Go to this scene after booting");
        program.add_option("--mode", mode, "The game mode in which that scene is entered")
            ->check(CLI::IsMember(GAME_MODES))
            ->needs(sceneOption);
        program.add_option("--speed", speed, "Follow the wall clock, this many times as fast")
            ->check(CLI::Range(0.1, 1000.0));
        program
            .add_option_function<double>(
                "--poor-network", [this](double share) { TakePoorNetwork(share); },
                "Delay, lose and repeat this share of the server's answers; with --scene, once it is there")
            ->check(CLI::Range(0.0, 1.0))
            ->type_name("SHARE");
    }

    // One share serves for each trouble separately: 0.2 sets all three to 0.2.
    void TakePoorNetwork(double share) { networkTrouble = {.delayed = share, .lost = share, .repeated = share}; }

    void TakeNow(const std::string& text) {
        game.run.startTime = DateTime::Parse(text);
        // Throwing the parser's own error type makes a bad date a usage error like any other.
        if (!game.run.startTime) throw CLI::ValidationError("--now", "wants a date such as 2026-06-15T12:00");
    }

    GameOptions game{.run = {.seed = 1, .startTime = DateTime::SystemNow()}};
    std::string scene;
    std::string mode;
    std::optional<double> speed;
    NetworkTrouble networkTrouble;
};

int Fail(const std::string& why) {
    std::cerr << "luminar-drive: " << why << '\n';
    return 1;
}

/// A game that follows the wall clock has others waiting for it, so it goes on between commands.
bool ReadCommand(Pace& pace, std::string& line) {
    // Lines already read into the stream's buffer are invisible to `poll`, so the buffer is asked
    // first. With a timeout of zero `poll` returns at once, and 0 means that nothing has come, so
    // a frame is played. The end of the input also ends the wait, and `getline` then fails.
    pollfd input{.fd = 0, .events = POLLIN};
    while (pace.FollowsWallClock() && std::cin.rdbuf()->in_avail() <= 0 && poll(&input, 1, 0) == 0) pace.Step();
    return static_cast<bool>(std::getline(std::cin, line));
}

int Drive(DriveOptions options) {
    // Declared before the game so that it is destroyed after it, when nothing uses the folder any
    // more.
    const TemporaryFolder scratch;
    if (options.game.dataFolder.empty()) options.game.dataFolder = scratch.path();
    // With a scene to reach, the trouble waits until the driver has arrived, so that it cannot
    // spoil the way there.
    if (options.scene.empty()) options.game.run.networkTrouble = options.networkTrouble;
    const auto game = Game::Start(options.game);
    if (!game) return Fail(game.error());

    Driver driver(**game, options.speed);
    if (!options.scene.empty()) {
        const auto mode = options.mode.empty() ? std::nullopt : std::optional(GAME_MODES.at(options.mode));
        if (const Status arrived = driver.GoToScene(options.scene, mode); !arrived) return Fail(arrived.error());
        Application::SetNetworkTrouble(options.networkTrouble);
    }
    for (std::string line; ReadCommand(driver.pace(), line);) {
        // `endl` flushes, so a program at the other end of a pipe gets each answer before it sends
        // its next command.
        if (!Trim(line).empty()) std::cout << driver.Execute(line) << std::endl;
    }

    int status = 0;
    // Each complaint is printed, and a single one is enough for status 1.
    for (const std::string& complaint : driver.Complaints()) status = Fail(complaint);
    return status;
}

}  // namespace
}  // namespace luminar

int main(int argc, char** argv) {
    using namespace luminar;
    // Gives `cin` a buffer of its own, which `ReadCommand` inspects. It has to come before any
    // input or output.
    std::ios::sync_with_stdio(false);

    DriveOptions options;
    CLI::App program(
        "Plays Reversi Luminar without a window, by commands from standard input. Without --data-dir it "
        "plays on a new profile, which it throws away.",
        "luminar-drive");
    program.footer(std::string(Driver::USAGE));
    options.AddTo(program);
    // A status here means that the run is already over, and its value becomes the exit code.
    if (const auto status = ParseCommandLine(program, argc, argv)) return *status;
    return Drive(std::move(options));
}
