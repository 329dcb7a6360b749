/*
 * Evaluates smooth curves through keys, and plays named clips by turning elapsed time into poses
 * and events. Playing a state sets the clock; the late step then advances it, poses, and raises
 * the events that were passed. `time` says where the pose is and `eventTime` where the search for
 * events resumes. For a looping clip both run on past its length, and the time is wrapped just for
 * the pose.
 */
#include "platform/scene/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Clock.h"

namespace luminar {

Vec3 Curve::At(float time) const {
    // Finds the first key later than `time`, so a time exactly on a key starts from that key and
    // `span` is above zero. Times outside the keys hold the first or last value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const std::size_t index = next - keys.begin();
    const Key& from = keys[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // A cubic Hermite curve: an eased blend of the two values plus terms for the slopes, which
    // vanish at both keys. Halfway, it is the mean plus an eighth of `span` times the difference
    // of the slopes.
    return glm::mix(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * u * (u * SlopeAt(index - 1) - t * SlopeAt(index));
}

/// The harmonic mean of the neighbouring slopes, which keeps the curve from overshooting.
Vec3 Curve::SlopeAt(std::size_t index) const {
    Vec3 slope(0);
    if (index == 0 || index + 1 == keys.size()) return slope;
    const auto between = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    const Vec3 before = between(index - 1);
    const Vec3 after = between(index);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Where the direction turns or one side is flat
        // the slope stays 0, which also avoids dividing by zero.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

void Animator::AddState(std::string name, Clip clip) {
    states.Set(std::move(name), std::move(clip));
}

void Animator::SetEntryState(std::string name) {
    entryState = std::move(name);
}

void Animator::Play(std::string_view state, float normalisedTime) {
    const Clip& clip = states.At(std::string(state));
    current = state;
    // Events before the starting point are skipped, but one exactly on it is raised by the next
    // `LateStep`.
    time = eventTime = clip.length * std::clamp(normalisedTime, 0.f, 1.f);
    ++playCount;
    if (enabled()) Pose();
}

float Animator::NormalisedTime() const {
    if (current.empty()) return 0;
    return StateLength() > 0 ? time / StateLength() : 1;
}

float Animator::StateLength() const {
    return current.empty() ? 0 : states.At(current).length;
}

void Animator::OnActivate() {
    if (!entryState.empty()) Play(entryState);
}

void Animator::LateStep() {
    if (current.empty()) return;
    const Clip& clip = states.At(current);
    const bool loops = clip.loops && clip.length > 0;
    // A negative speed plays backwards as far as 0 and raises no events on the way.
    time = std::max(time + Clock::FrameTime() * speed, 0.f);
    if (!loops) time = std::min(time, clip.length);
    Pose();

    // The search includes both of its ends, so the next one begins at the smallest float above
    // `time`. Otherwise an event exactly there would be raised twice.
    const float from = std::exchange(eventTime, std::nextafter(time, std::numeric_limits<float>::max()));
    std::vector<Action> due;
    for (const Clip::Event& event : clip.events) {
        // Moves the event to its first repetition at or after `from`. With a length of 2, an event
        // at 0.5 and `from` at 3.2, the lap is 4 and the event falls at 4.5. A frame longer than
        // the clip still raises an event once.
        const float lap = loops ? std::ceil((from - event.time) / clip.length) * clip.length : 0;
        if (from <= event.time + lap && event.time + lap <= time) due.push_back(event.action);
    }
    // An event may play another state, which leaves this one's further events behind.
    const int play = playCount;
    for (const Action& action : due) {
        if (playCount == play) action();
    }
}

void Animator::Pose() const {
    const Clip& clip = states.At(current);
    if (clip.pose) clip.pose(clip.loops && clip.length > 0 ? std::fmod(time, clip.length) : time);
}

}  // namespace luminar
