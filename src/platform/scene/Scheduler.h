#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace luminar {

/// A started routine together with the routines it is nested in at the moment, the innermost last.
class Task final {
public:
    Task(Component& host, std::string_view name, Routine routine);
    ~Task() { DropFramesFrom(0); }

    /// The task whose routine is executing.
    static Task& Current();

    /// Runs on to the next wait, if the present one is over.
    void Resume();
    void Nest(Routine routine) { frames.push_back(std::move(routine)); }
    void WaitFor(Wait& wait);
    /// Only marks it, since the routine may be executing; the scheduler frees it later.
    void Stop() { stopped = true; }
    bool IsRunning() const { return !stopped && !frames.empty(); }

    const Ref<Component> host;
    const std::string name;

private:
    void DropFramesFrom(std::size_t index);
    void DropOrphans();
    bool EndWait();

    std::vector<Routine> frames;
    Wait* awaited = nullptr;
    std::int64_t waitBegan = 0;
    bool stopped = false;
};

/// Holds the started routines and resumes them once a frame, in the order in which they were started.
class Scheduler final {
public:
    static Scheduler& instance();

    RoutineHandle Start(Component& host, std::string_view name, Routine routine);
    void ResumeAll();

    /// Stops the tasks that `matches` picks.
    void Stop(const std::function<bool(const Task&)>& matches);
    /// Frees the tasks that have ended. No routine may be executing.
    void Sweep();

private:
    friend class Task;

    std::vector<std::shared_ptr<Task>> tasks;
    Task* executing = nullptr;
};

}  // namespace luminar
