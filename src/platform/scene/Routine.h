#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Object.h"

namespace luminar {

class Task;

/// Something a routine waits for. It is tested once a frame, from the frame after the one in which the wait began.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

protected:
    ~Wait() = default;
};

/// A step-wise routine: a coroutine that waits for frames, time, conditions and other routines.
///
/// Calling one only prepares it. `co_await` runs it as a part of the caller; `Component::Run` starts it beside the
/// caller. Either way it runs at once up to its first wait. It ends for good when its host is deactivated or
/// destroyed, when the `Object` whose method it is has been destroyed, or when it throws, which is logged; in the last
/// two cases a routine that awaits it goes on. Routines take their arguments by value and are never capturing lambdas.
class [[nodiscard]] Routine final {
public:
    struct promise_type {
        promise_type() = default;

        template <class Owner, class... Arguments>
            requires std::is_base_of_v<Object, Owner>
        explicit promise_type(Owner& owner, Arguments&...) : owner(static_cast<const Object&>(owner)), owned(true) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Ref<const Object> owner;
        bool owned = false;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

private:
    friend class Task;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// `co_await NextFrame();`
class NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

/// `co_await Seconds(0.3f);` waits that much game time, and a frame at least.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() override;

private:
    double end;
};

/// `co_await Until([&] { return request->isDone; });` costs no frame when the condition holds already.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition(); }
    bool IsOver() override { return condition(); }

private:
    std::function<bool()> condition;
};

/// A started routine. Dropping the handle does not stop it; `co_await handle` waits until it has ended, in whatever
/// way.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next `co_await`, or the end of the nested routine it is in.
    void Stop() const;

    Until operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    std::weak_ptr<Task> task;
};

/// Routines that are stopped together, whichever hosts they run on: `turnRoutines.Add(Run(PlayMove()));`
class RoutineGroup final {
public:
    RoutineHandle Add(RoutineHandle handle);
    void StopAll();

private:
    std::vector<RoutineHandle> handles;
};

}  // namespace luminar
