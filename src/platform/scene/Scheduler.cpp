/*
 * Runs coroutines as tasks, each a stack of nested routines of which the innermost is resumed.
 * Start runs a new task up to its first wait, ResumeAll carries the tasks on, and Sweep frees the
 * ended ones. `executing` tells an awaiting coroutine which task it belongs to, so Resume has to
 * set it around each stretch.
 */
#include "platform/scene/Scheduler.h"

#include "platform/Clock.h"
#include "platform/Singleton.h"
#include "platform/scene/Guarded.h"

namespace luminar {

Task::Task(Component& host, std::string_view name, Routine routine) : host(host), name(name) {
    if (routine.frame) Nest(std::move(routine));
}

Task& Task::Current() {
    return *Scheduler::instance().executing;
}

void Task::WaitFor(Wait& wait) {
    awaited = &wait;
    waitBegan = Clock::FrameNumber();
}

void Task::Resume() {
    // A routine may start another, which resumes inside this call; the outer task is put back
    // afterwards.
    Task* const outer = std::exchange(Scheduler::instance().executing, this);
    for (DropOrphans(); IsRunning() && EndWait(); DropOrphans()) {
        // The handle is copied because a nested routine may make the vector grow. Nesting leaves
        // `awaited` null, so the loop goes on into the new routine in the same frame.
        const auto frame = frames.back().frame;
        frame.resume();
        if (frame.done()) DropFramesFrom(frames.size() - 1);
    }
    Scheduler::instance().executing = outer;
}

bool Task::EndWait() {
    if (!awaited) return true;
    if (waitBegan == Clock::FrameNumber()) return false;
    try {
        if (!awaited->IsOver()) return false;
        awaited = nullptr;
    } catch (...) {
        LogCurrentException();
        DropFramesFrom(frames.size() - 1);
    }
    return IsRunning();
}

void Task::DropOrphans() {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Routine::promise_type& promise = frames[i].frame.promise();
        // Takes the routines nested inside this one too; those outside it go on.
        if (promise.owned && !promise.owner) DropFramesFrom(i);
    }
}

void Task::DropFramesFrom(std::size_t index) {
    // Cleared before the frames go, since the wait may live in one of them.
    awaited = nullptr;
    while (frames.size() > index) frames.pop_back();
}

Scheduler& Scheduler::instance() {
    return Lazy<Scheduler>();
}

RoutineHandle Scheduler::Start(Component& host, std::string_view name, Routine routine) {
    const auto task = tasks.emplace_back(std::make_shared<Task>(host, name, std::move(routine)));
    task->Resume();
    // Tested after the first stretch, which may itself have deactivated the host.
    if (!host.node().activeInTree()) task->Stop();
    return RoutineHandle(task);
}

void Scheduler::ResumeAll() {
    // By index: a routine may start others.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) tasks[i]->Resume();
}

void Scheduler::Stop(const std::function<bool(const Task&)>& matches) {
    for (const auto& task : tasks) {
        if (task->IsRunning() && matches(*task)) task->Stop();
    }
}

void Scheduler::Sweep() {
    // Freed only once the list is in order, because the locals of a routine may start or stop others as they go.
    std::vector<std::shared_ptr<Task>> all = std::exchange(tasks, {});
    for (auto& task : all) {
        if (task->IsRunning()) tasks.push_back(std::move(task));
    }
}

}  // namespace luminar
