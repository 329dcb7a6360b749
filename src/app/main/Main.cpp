/*
 * Reads the options, starts the game and plays it in a window. A failed start or run prints its
 * reason to the error stream and exits with 1.
 */
#include "app/Game.h"
#include "base/CommandLine.h"
#include "platform/window/Window.h"

namespace {

int Fail(const std::string& why) {
    std::cerr << "luminar: " << why << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace luminar;

    GameOptions options{.run = {.debugBuild = LUMINAR_DEVELOPER_TOOLS, .interactive = true}};
    CLI::App program("Reversi Luminar. The mouse is your finger, and every way back is a button on the screen.",
                     "luminar");
    options.AddTo(program);
    // A status from the parser ends the program before the game starts and becomes the exit code.
    if (const auto status = ParseCommandLine(program, argc, argv)) return *status;

    const auto game = Game::Start(options);
    if (!game) return Fail(game.error());
    const Status played = RunInWindow((*game)->runtime(), "リバーシ LUMINAR");
    return played ? 0 : Fail(played.error());
}
