/*
 * Runs a node's tracks on one clock. `Add` resets the clock and empties the track list, each track
 * method appends a closure and enables the component, and `LateStep` uses up the delay, advances
 * the time and hands the same progress to each track. `EndRun` then repeats, reverses or finishes
 * according to the loop mode. Callbacks may replace or stop the animation in the middle of a step,
 * so whatever does that raises `generation`, and the step gives up once the number has changed.
 */
#include "ui/tween/MyTween.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Clock.h"
#include "platform/render/MeshView.h"
#include "platform/widgets/Widget.h"

namespace luminar {

namespace {

template <class T>
Ref<T> Required(const Node& node) {
    T* component = node.Get<T>();
    if (!component) throw std::logic_error("MyTween Error: " + node.name + " has nothing to fade or colour");
    return component;
}

}  // namespace

MyTween& MyTween::Add(NodeOf target, float duration, float delay, Loop loop) {
    MyTween* tween = target->Get<MyTween>();
    if (!tween) {
        tween = &target->Add<MyTween>();
        // Stays off until `Tween` adds a track, so a new tween without tracks neither steps nor
        // fires callbacks.
        tween->SetEnabled(false);
    }
    tween->duration = duration;
    tween->delay = delay;
    tween->loop = loop;
    tween->time = 0;
    tween->inverse = false;
    tween->infos.clear();
    ++tween->generation;
    return *tween;
}

MyTween& MyTween::Restart(NodeOf target, float duration, float delay, Loop loop) {
    Clear(target);
    return Add(target, duration, delay, loop);
}

void MyTween::Clear(NodeOf target) {
    if (MyTween* tween = target->Get<MyTween>()) tween->Clear();
}

MyTween& MyTween::Move(Vec3 position, Easing easing) {
    return TweenWith(node().position(), position, [this](Vec3 eased) { node().SetPosition(eased); }, easing);
}

MyTween& MyTween::MoveBezier(Vec3 position, Vec3 control, Easing easing) {
    // A quadratic curve, averaged on each axis with the eased straight path. From 0 to 200 with
    // control 100 and EaseQuadIn, v = 0.5 gives (100 + 50) / 2 = 75.
    return Tween([this, start = node().position(), end = position, control, easing](float v) {
        const float u = 1 - v;
        Vec3 point = u * u * start + 2 * u * v * control + v * v * end;
        for (int axis = 0; axis < 3; ++axis) {
            // An axis that starts and ends at the same value keeps the pure curve; averaging it
            // with a constant would halve its bend.
            if (easing == EaseLiner || start[axis] == end[axis]) continue;
            point[axis] = (point[axis] + easing(start[axis], end[axis], v)) / 2;
        }
        node().SetPosition(point);
    });
}

MyTween& MyTween::Rotate(Vec3 angles, Easing easing) {
    return TweenWith(node().eulerAngles(), angles, [this](Vec3 eased) { node().SetEulerAngles(eased); }, easing);
}

MyTween& MyTween::Scale(Vec3 scale, Easing easing) {
    return TweenWith(node().scale(), scale, [this](Vec3 eased) { node().SetScale(eased); }, easing);
}

MyTween& MyTween::FadeUIWidget(float end, Easing easing) {
    return FadeUIWidget(Required<Widget>(node())->color.a, end, easing);
}

MyTween& MyTween::FadeUIWidget(float start, float end, Easing easing) {
    return TweenWith(start, end, [widget = Required<Widget>(node())](float alpha) { widget->color.a = alpha; }, easing);
}

MyTween& MyTween::ColorUIWidget(Color start, Color end, Easing easing) {
    const auto paint = [widget = Required<Widget>(node())](Color color) {
        // Reads the alpha anew at each step, so a fade on the same clock is not overwritten.
        widget->color = color.WithAlpha(widget->color.a);
    };
    return TweenWith(start, end, paint, easing);
}

MyTween& MyTween::Fade(float end, Easing easing) {
    return Fade(Required<MeshView>(node())->OwnMaterial().GetColor(Material::MAIN_COLOR).a, end, easing);
}

MyTween& MyTween::Fade(float start, float end, Easing easing) {
    const auto paint = [view = Required<MeshView>(node())](float alpha) {
        Material& material = view->OwnMaterial();
        material.SetColor(Material::MAIN_COLOR, material.GetColor(Material::MAIN_COLOR).WithAlpha(alpha));
    };
    return TweenWith(start, end, paint, easing);
}

MyTween& MyTween::Tween(TweenInfo info) {
    infos.push_back(std::move(info));
    SetEnabled(true);
    return *this;
}

// Does not enable the tween: the action waits until a track runs to its end or `Stop` is called.
MyTween& MyTween::Then(Action action) {
    OnFinish += std::move(action);
    return *this;
}

void MyTween::Stop() {
    infos.clear();
    Finish();
}

void MyTween::Clear() {
    OnStart = OnUpdate = OnFinish = nullptr;
    loop = Loop::ONCE;
    infos.clear();
    SetEnabled(false);
    ++generation;
}

float MyTween::Ease(Easing easing, float start, float end, float progress) {
    return start == end ? end : easing(start, end, progress);
}

// Cuts the fraction off, so a linear count from 0 to 64 still shows 63 at progress 0.99 and
// reaches 64 only at 1.
int MyTween::Ease(Easing easing, int start, int end, float progress) {
    return static_cast<int>(Ease(easing, static_cast<float>(start), static_cast<float>(end), progress));
}

Vec2 MyTween::Ease(Easing easing, Vec2 start, Vec2 end, float progress) {
    return {Ease(easing, start.x, end.x, progress), Ease(easing, start.y, end.y, progress)};
}

Vec3 MyTween::Ease(Easing easing, Vec3 start, Vec3 end, float progress) {
    return {Ease(easing, Vec2(start), Vec2(end), progress), Ease(easing, start.z, end.z, progress)};
}

Color MyTween::Ease(Easing easing, Color start, Color end, float progress) {
    return {Ease(easing, start.r, end.r, progress), Ease(easing, start.g, end.g, progress),
            Ease(easing, start.b, end.b, progress), Ease(easing, start.a, end.a, progress)};
}

void MyTween::LateStep() {
    const float elapsed = Clock::FrameTime();
    if (delay > 0) {
        delay -= elapsed;
        // Carries the overshoot into the run: a delay of 0.1 and a frame of 0.15 start the clock
        // at 0.05. The tracks first move in the next step.
        if (delay < 0) time = -std::exchange(delay, 0);
        return;
    }

    const int stepped = generation;
    OnStart.CallOnce();
    if (generation != stepped) return;

    // Clamped so that the last step hands out exactly 1, or 0 on the way back, however long the
    // frame was.
    time = inverse ? std::max(time - elapsed, 0.f) : std::min(time + elapsed, duration);
    // Without a duration there is nothing to divide by, so each direction jumps straight to its
    // end.
    const float instantProgress = inverse ? 0 : 1;
    const float progress = duration > 0 ? time / duration : instantProgress;
    // Checked before every track, so that a replaced animation's progress never reaches the new
    // tracks.
    for (std::size_t i = 0; i < infos.size() && generation == stepped; ++i) infos[i](progress);
    if (generation == stepped) OnUpdate();
    if (generation == stepped && (inverse ? time <= 0 : time >= duration)) EndRun();
}

void MyTween::EndRun() {
    switch (loop) {
    case Loop::ONCE: Finish(); break;
    case Loop::LOOP:
        time = 0;
        delay = loopDelay;
        break;
    // The first end turns the run round; the second, back at the start, finishes it.
    case Loop::PING_PONG_ONCE:
        inverse = !inverse;
        if (!inverse) Finish();
        break;
    case Loop::PING_PONG_LOOP: inverse = !inverse; break;
    }
}

// Everything is reset before `OnFinish` fires, so a handler can start the next animation on this
// same tween without its delay or enabled state being undone afterwards.
void MyTween::Finish() {
    SetEnabled(false);
    delay = loopDelay = 0;
    ++generation;
    OnFinish.CallOnce();
}

}  // namespace luminar
