/*
 * Ties `co_await` to the task that is executing. A wait is recorded in that task and a nested
 * routine is pushed on it; the suspended coroutine then falls back into Task::Resume, which
 * decides what runs next.
 */
#include "platform/scene/Routine.h"

#include "platform/Clock.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Scheduler.h"

namespace luminar {
namespace {

/// Keeps a wait of exactly so many frames from taking one more for a rounding error.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<>) {
    Task::Current().WaitFor(*this);
}

void Routine::promise_type::unhandled_exception() {
    LogCurrentException();
}

void Routine::await_suspend(std::coroutine_handle<>) {
    Task::Current().Nest(std::move(*this));
}

// Seconds(0.3) begun at 2.0 ends at 2.29999, so a clock that has added up to 2.2999999 counts as
// there.
Seconds::Seconds(double seconds) : end(Clock::GameTime() + seconds - TIME_TOLERANCE) {}

bool Seconds::IsOver() {
    return Clock::GameTime() >= end;
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) running->Stop();
}

RoutineHandle RoutineGroup::Add(RoutineHandle handle) {
    // Clears out ended routines, or a group that is never stopped would grow with each one added.
    std::erase_if(handles, [](const RoutineHandle& member) { return !member.IsRunning(); });
    return handles.emplace_back(std::move(handle));
}

void RoutineGroup::StopAll() {
    for (const RoutineHandle& handle : handles) handle.Stop();
    handles.clear();
}

}  // namespace luminar
