/*
 * Passes a component's requests on to the scheduler and the world. The component keeps no list of
 * its routines; they are found again by comparing host and name across the scheduler's tasks.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace luminar {
namespace {

// The action is taken by value because the coroutine outlives the call that made it, and a
// reference could dangle by the time the wait is over.
Routine CallLater(double seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

RoutineHandle Component::Run(Routine routine) {
    return Run("", std::move(routine));
}

RoutineHandle Component::Run(std::string_view name, Routine routine) {
    return Scheduler::instance().Start(*this, name, std::move(routine));
}

RoutineHandle Component::RunAfter(double seconds, Action action) {
    return Run(CallLater(seconds, std::move(action)));
}

void Component::StopRoutines(std::string_view name) {
    Scheduler::instance().Stop([&](const Task& task) { return task.host == this && task.name == name; });
}

void Component::StopAllRoutines() {
    Scheduler::instance().Stop([&](const Task& task) { return task.host == this; });
}

void Component::Remove() {
    World::instance().Doom(*this);
}

}  // namespace luminar
