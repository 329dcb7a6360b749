#pragma once

#include <string_view>

#include "base/Result.h"
#include "platform/input/Input.h"
#include "tools/drive/Sight.h"

namespace luminar {

class Pace;

/// The player's finger and keyboard. All it does reaches the game as input events, over the frames a hand would take.
class Hand final {
public:
    explicit Hand(Pace& pace) : pace(pace) {}

    void Tap(Vec2 point);
    /// Waits until the thing is there, at rest and takes touches. With a `position`, it is that one from the top,
    /// counted from 1, among all that are visible.
    Status Tap(Sight::Kind kind, std::string_view name, std::optional<int> position);
    /// Comes to rest before it lets go, unless it is a `flick`.
    void Drag(Vec2 from, Vec2 to, bool flick = false);

    /// Replaces the text of the selected field.
    Status Type(std::string_view text);
    Status Submit();
    void Back();

private:
    void Point(InputEvent::Kind kind, Vec2 point);
    void Send(InputEvent event);

    Pace& pace;
};

}  // namespace luminar
