/*
 * Gives the game static access to the options, chance and settings held in the current `RunState`.
 * Apart from `Version`, these calls need a living `Runtime` and throw without one.
 */
#include "platform/Application.h"

#include "platform/RunState.h"

namespace luminar {

const RunOptions& Application::options() {
    return RunState::instance().options;
}

std::string Application::Version() {
    return LUMINAR_VERSION;
}

Random& Application::random() {
    return RunState::instance().random;
}

void Application::Quit() {
    // Only raises a flag for the owner of the frame loop to read, so the code after this call
    // still runs.
    RunState::instance().quitRequested = true;
}

void Application::SetNetworkTrouble(const NetworkTrouble& trouble) {
    RunState::instance().options.networkTrouble = trouble;
}

void Application::SetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1, so that the rate can be divided by.
    RunState::instance().frameRate = std::max(framesPerSecond, 1);
}

int Application::frameRate() {
    return RunState::instance().frameRate;
}

}  // namespace luminar
