/*
 * Turns taps, drags and typing into input events. They end in Send, which posts an event and then
 * steps the game, so pointer events fall in separate steps. Tapping a named thing first waits
 * until it holds still.
 */
#include "tools/drive/Hand.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/widgets/TextField.h"
#include "tools/drive/Pace.h"

namespace luminar {
namespace {

using Kind = InputEvent::Kind;
using Key = InputEvent::Key;

constexpr int DRAG_FRAMES = 8;
constexpr int RESTING_FRAMES = 10;
/// Pixels a frame. Arrows that bob about their place are still at rest.
constexpr float RESTING_SPEED = 3;

std::optional<Vec2> Aim(Sight::Kind kind, std::string_view name, std::optional<int> position) {
    auto things = Sight::Find(kind, name);
    // Positions count from 1 in the order Sight::Find gives, so the pick must come before the
    // reordering below. One out of range leaves nothing to aim at.
    if (position) things = HasIndex(things, *position - 1) ? std::vector{things[*position - 1]} : decltype(things){};
    // Exact names go first: "Play" is tried before "Play again", which serves only if no exact
    // match takes the touch.
    std::ranges::stable_partition(things, [&](const Sight::Thing& thing) { return thing.name == name; });
    for (const Sight::Thing& thing : things) {
        if (kind == Sight::Kind::OBJECT || Sight::TakesTouch(thing)) return thing.rect.Centre();
    }
    return std::nullopt;
}

}  // namespace

void Hand::Tap(Vec2 point) {
    Point(Kind::POINTER_DOWN, point);
    Point(Kind::POINTER_UP, point);
}

Status Hand::Tap(Sight::Kind kind, std::string_view name, std::optional<int> position) {
    std::optional<Vec2> aim;
    const bool ready = pace.Await([&] {
        // Compares the aim with that of the previous check, so the first check never succeeds. A
        // shift of 2 pixels counts as rest, one of 5 does not.
        const auto before = std::exchange(aim, Aim(kind, name, position));
        return before && aim && glm::distance(*before, *aim) < RESTING_SPEED;
    });
    if (!ready) return Failure{Sight::Find(kind, name).empty() ? "it is not on the screen" : "it takes no touch"};
    Tap(*aim);
    return {};
}

void Hand::Drag(Vec2 from, Vec2 to, bool flick) {
    Point(Kind::POINTER_DOWN, from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Point(Kind::POINTER_MOVE, glm::mix(from, to, static_cast<float>(frame) / DRAG_FRAMES));
    }
    // Holding still before the release lets the drag's speed die away; a flick skips this.
    for (int frame = 0; !flick && frame < RESTING_FRAMES; ++frame) pace.Step();
    Point(Kind::POINTER_UP, to);
}

Status Hand::Type(std::string_view text) {
    if (!TextField::Selected()) return Failure{"no field is selected"};
    // END comes first so that the backspaces clear the whole text wherever the cursor was. These
    // keys are posted without a step, and the Send below takes the only one.
    Input::Post({.kind = Kind::KEY, .key = Key::END});
    for (int left = TextLength(TextField::Selected()->value()); left > 0; --left) {
        Input::Post({.kind = Kind::KEY, .key = Key::BACKSPACE});
    }
    Send({.kind = Kind::TEXT, .text = std::string(text)});
    return {};
}

Status Hand::Submit() {
    if (!TextField::Selected()) return Failure{"no field is selected"};
    Send({.kind = Kind::KEY, .key = Key::ENTER});
    return {};
}

void Hand::Back() {
    Send({.kind = Kind::BACK});
}

// Callers give points from the top-left; the flip to the input's own axis happens here alone.
void Hand::Point(Kind kind, Vec2 point) {
    Send({.kind = kind, .position = Sight::Flip(point)});
}

void Hand::Send(InputEvent event) {
    Input::Post(std::move(event));
    pace.Step();
}

}  // namespace luminar
