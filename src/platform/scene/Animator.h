#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

/// A value through time: a smooth curve through its keys that comes to rest at the first and the last and never
/// overshoots one.
class Curve final {
public:
    struct Key {
        float time;
        Vec3 value;
    };

    /// At least one key, in rising order of time.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    Vec3 At(float time) const;

private:
    Vec3 SlopeAt(std::size_t index) const;

    std::vector<Key> keys;
};

/// A recorded animation: a function from time to a pose, and the events on the way.
struct Clip {
    struct Event {
        float time;
        Action action;
    };

    float length = 0;
    /// Puts the animated things where they are `time` seconds into the clip.
    std::function<void(float time)> pose;
    std::vector<Event> events;
    bool loops = false;
};

/// Plays one of its named clips at a time, late in the frame. A clip that does not loop holds its last pose. Switching
/// the animator off leaves everything where it is.
class Animator final : public Component {
public:
    void AddState(std::string name, Clip clip);
    /// This state is played from its beginning whenever the node becomes active.
    void SetEntryState(std::string name);

    /// Starts `state` afresh, from a point between 0 and 1. An animator that is switched on takes the pose at once.
    void Play(std::string_view state, float normalisedTime = 0);

    /// Empty before the first `Play`.
    const std::string& state() const { return current; }
    /// From 0 at `Play` to exactly 1, where it stays; a looping clip counts on past 1.
    float NormalisedTime() const;
    /// In seconds at speed 1.
    float StateLength() const;

    float speed = 1;

private:
    void OnActivate() override;
    void LateStep() override;
    void Pose() const;

    OrderedMap<std::string, Clip> states;
    std::string entryState;
    std::string current;
    float time = 0;
    /// Events up to, but not at, this time have been raised.
    float eventTime = 0;
    int playCount = 0;
};

}  // namespace luminar
