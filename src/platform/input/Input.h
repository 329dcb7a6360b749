#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace luminar {

/// Something the player did. The window and the driver both speak to the game in these, and in nothing else.
struct InputEvent {
    enum class Kind { POINTER_DOWN, POINTER_MOVE, POINTER_UP, WHEEL, BACK, TEXT, COMPOSITION, KEY };
    enum class Key { NONE, ENTER, BACKSPACE, DELETE, LEFT, RIGHT, HOME, END };

    Kind kind;
    /// For the pointer's events, in pixels of the screen.
    Vec2 position{0, 0};
    /// Notches; positive is away from the player.
    float wheel = 0;
    /// Typed or pasted text, or what an input method is still composing.
    std::string text;
    Key key = Key::NONE;
};

/// The one finger and the back key, as they are in this frame. A press and its release never fall in one frame.
class Input final {
public:
    /// In pixels from the screen's bottom-left corner; still valid in the frame of the release.
    static Vec2 PointerPosition();
    static bool PointerWentDown();
    static bool PointerIsDown();
    static bool PointerWentUp();
    static bool BackPressed();

    /// Queues an event for a coming frame.
    static void Post(InputEvent event);
    /// Whether posted events are still waiting for their frame.
    static bool HasQueuedEvents();
    /// This frame's events, for the widgets.
    static const std::vector<InputEvent>& Events();

    /// While one lives, the pointer and the back key belong to the overlay: the questions above answer no, and only
    /// what lies on the `Overlay` takes touches. For adverts that fill the screen.
    class Capture final {
    public:
        Capture();
        Capture(const Capture&) = delete;
        ~Capture();
    };
    static bool IsCaptured();
};

}  // namespace luminar
