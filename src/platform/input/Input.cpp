/*
 * Queues posted events and releases them to the game frame by frame. `BeginFrame` moves events
 * into the current frame and derives the pointer and back key from them; the questions in `Input`
 * read that shared state until the next frame. A `Capture` makes those questions answer no, while
 * `Events` and `PointerPosition` stay available.
 */
#include "platform/input/Input.h"

#include <deque>

#include "platform/Singleton.h"

namespace luminar {
namespace {

using Kind = InputEvent::Kind;

struct InputState final : Service {
    void BeginFrame() override {
        events.clear();
        // `isDown` and `position` are not reset, because they last across frames. From a queued
        // move, press and release, this frame takes the first two and the next frame the release.
        wentDown = wentUp = back = false;
        // A frame ends at a press or a release, so that each is seen at its own position.
        while (!queue.empty() && !wentDown && !wentUp && !back) {
            Take(events.emplace_back(std::move(queue.front())));
            queue.pop_front();
        }
        // Input that ended a capture must not reach the game in the same frame.
        captured = captures > 0;
    }

    void Take(const InputEvent& event) {
        // Other kinds leave `position` at its default, which would throw the pointer into the
        // corner.
        if (event.kind == Kind::POINTER_DOWN || event.kind == Kind::POINTER_MOVE || event.kind == Kind::POINTER_UP) {
            position = event.position;
        }
        // A second press without a release between is no new press, and a release without a press
        // counts for nothing. Neither ends the frame.
        if (event.kind == Kind::POINTER_DOWN) wentDown = !std::exchange(isDown, true);
        if (event.kind == Kind::POINTER_UP) wentUp = std::exchange(isDown, false);
        back = event.kind == Kind::BACK;
    }

    std::deque<InputEvent> queue;
    std::vector<InputEvent> events;
    Vec2 position{0, 0};
    bool wentDown = false;
    bool isDown = false;
    bool wentUp = false;
    bool back = false;
    int captures = 0;
    bool captured = false;
};

InputState& State() {
    return Lazy<InputState>();
}

}  // namespace

Vec2 Input::PointerPosition() {
    return State().position;
}

bool Input::PointerWentDown() {
    return State().wentDown && !IsCaptured();
}

bool Input::PointerIsDown() {
    return State().isDown && !IsCaptured();
}

bool Input::PointerWentUp() {
    return State().wentUp && !IsCaptured();
}

bool Input::BackPressed() {
    return State().back && !IsCaptured();
}

void Input::Post(InputEvent event) {
    State().queue.push_back(std::move(event));
}

bool Input::HasQueuedEvents() {
    return !State().queue.empty();
}

const std::vector<InputEvent>& Input::Events() {
    // The list is cleared by the next `BeginFrame`, so a reference shows that frame's events
    // afterwards.
    return State().events;
}

Input::Capture::Capture() {
    // Captures are counted, so overlapping ones end only with the last.
    ++State().captures;
}

Input::Capture::~Capture() {
    if (InputState* state = Singletons::Peek<InputState>()) --state->captures;
}

bool Input::IsCaptured() {
    // The count makes a new capture work at once; the flag keeps an ended one in force until the
    // next `BeginFrame`.
    return State().captured || State().captures > 0;
}

}  // namespace luminar
