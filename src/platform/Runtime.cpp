/*
 * Starts, steps and ends a run. The constructor fills `current`, through which `Application` and
 * `Clock` find their state, and the destructor empties it last. Each step first advances the
 * clocks, then runs services, components and routines in a fixed order. A paused step ends after
 * the clocks.
 */
#include "platform/Runtime.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <thread>

#include "base/Log.h"
#include "platform/PendingWork.h"
#include "platform/RunState.h"
#include "platform/Singleton.h"
#include "platform/input/Input.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"

namespace luminar {
namespace {

constexpr double LONGEST_FRAME = 1.0 / 3;

std::optional<RunState> current;

void AdvanceClocks(RunState& run, double seconds) {
    // Real time and the quit time come before the check for a pause, so a paused run still ends
    // when due.
    run.realTime += seconds;
    if (run.quitTime && run.realTime >= *run.quitTime) run.quitRequested = true;
    const auto& start = run.options.startTime;
    *run.now = start ? start->AddSeconds(run.realTime) : DateTime::SystemNow();
    if (run.paused) return;
    ++run.frameNumber;
    // A step of 2 seconds adds 2 to the real time but only a third of a second to the game time,
    // so a stall causes no great leap in the game.
    run.frameTime = static_cast<float>(std::min(seconds, LONGEST_FRAME));
    run.gameTime += run.frameTime;
}

}  // namespace

// `options` is declared first in the struct and so is ready when the other members read it;
// `given` has been moved from by then. Without a seed, two random draws are joined into 64 bits.
RunState::RunState(RunOptions given)
    : options(std::move(given)),
      random(options.seed ? *options.seed : std::uint64_t{std::random_device()()} << 32 | std::random_device()()),
      now(std::make_shared<std::atomic<DateTime>>(options.startTime.value_or(DateTime::SystemNow()))) {}

RunState& RunState::instance() {
    if (!current) throw std::logic_error("there is no Runtime");
    return *current;
}

Runtime::Runtime(RunOptions options) {
    if (current) throw std::logic_error("there is a Runtime already");
    Log::SetDebugEnabled(options.debugBuild);
    // Must precede the services below, since whatever asks for the `RunState` throws until it
    // exists.
    current.emplace(std::move(options));
    // Made first, so that they go last and the input is ready before any other service looks at it.
    World::instance();
    Scheduler::instance();
    Input::HasQueuedEvents();
}

Runtime::~Runtime() {
    // The order matters. Components go while the singletons they may use in `OnDestroy` still
    // live, preferences are flushed after that to include their last changes, and the `RunState`
    // outlasts the singletons' destructors.
    World::instance().DestroyEverything();
    Preferences::Flush();
    Singletons::ReleaseAll();
    current.reset();
}

void Runtime::SetServerUrl(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    current->options.serverUrl = std::move(url);
}

void Runtime::Step(double seconds) {
    AdvanceClocks(*current, seconds);
    if (current->paused) return;

    World& world = World::instance();
    // Services go first, so that the components meet this frame's news, such as what the realtime
    // client has polled.
    Singletons::BeginFrame();
    world.Step();
    Scheduler::instance().ResumeAll();
    world.LateStep();
    world.EndFrame();
}

void Runtime::SetPaused(bool paused) {
    // Setting the state it already has does nothing, so components hear only of real changes.
    if (std::exchange(current->paused, paused) == paused) return;
    World::instance().AnnouncePause(paused);
    // Flushed after the announcement, so that what components store on hearing of the pause is
    // saved too.
    if (paused) Preferences::Flush();
}

bool Runtime::paused() const {
    return current->paused;
}

bool Runtime::quitRequested() const {
    return current->quitRequested;
}

void Runtime::AwaitPendingWork() {
    while (PendingWork::Any()) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

}  // namespace luminar
