#pragma once

#include <SDL_events.h>

#include "platform/input/Input.h"

namespace luminar {

class Display;

/// Turns the mouse, the keyboard and the input method into the game's `InputEvent`s.
class DesktopInput final {
public:
    explicit DesktopInput(const Display& display);

    /// Events of other kinds are passed over.
    void Handle(const SDL_Event& event);
    /// Keeps the input method on while a text field is selected, and its candidates beside that field.
    void FollowTextField();

private:
    void HandleButton(const SDL_MouseButtonEvent& button);
    void HandleKey(const SDL_KeyboardEvent& key) const;
    void PostText(InputEvent::Kind kind, std::string text);

    const Display& display;
    Vec2 pointer{0, 0};
    bool pressed = false;
    /// While the input method composes, the keys are its own.
    bool composing = false;
};

}  // namespace luminar
