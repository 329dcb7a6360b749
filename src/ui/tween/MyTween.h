#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

#include "ui/tween/Easings.h"
#include "ui/view/NodeOf.h"

namespace luminar {

/// The one animation of a node: any number of tracks on one clock, stepped late in the frame while the node is active.
/// A track takes its start value when it is built, not when the delay runs out.
///
///     MyTween::Add(spPlate, 0.35f).Move(OPEN_POS, MyTween::EaseCubicOut).FadeUIWidget(1).Then(Bind(this, &X::OnOpen));
class MyTween final : public Component, public Easings {
public:
    enum class Loop { ONCE, LOOP, PING_PONG_ONCE, PING_PONG_LOOP };
    using Easing = luminar::Easing;
    /// A track: it applies a progress from 0 to 1.
    using TweenInfo = Callback<float>;

    /// The node's tween, without tracks and with a fresh clock. Callbacks that have not fired stay, and fire with the
    /// new animation; `Restart` drops them. A duration of 0 reaches the end in the first step.
    static MyTween& Add(NodeOf target, float duration, float delay = 0, Loop loop = Loop::ONCE);
    static MyTween& Restart(NodeOf target, float duration, float delay = 0, Loop loop = Loop::ONCE);
    /// Clears the node's tween, if it has one.
    static void Clear(NodeOf target);

    MyTween& Move(Vec3 position, Easing easing = EaseExpoOut);
    /// Along a curve that is drawn towards `control`.
    MyTween& MoveBezier(Vec3 position, Vec3 control, Easing easing = EaseLiner);
    /// Angles are eased as plain numbers: from 350 to 10 is the long way round.
    MyTween& Rotate(Vec3 angles, Easing easing = EaseExpoOut);
    MyTween& Rotate(float angle, Easing easing = EaseExpoOut) { return Rotate({0, 0, angle}, easing); }
    MyTween& Scale(Vec3 scale, Easing easing = EaseExpoOut);
    MyTween& Scale(float scale, Easing easing = EaseExpoOut) { return Scale(Vec3(scale), easing); }

    /// For the `Widget` on the node. A colour track leaves the alpha alone, so that it combines with a fade.
    MyTween& FadeUIWidget(float end, Easing easing = EaseLiner);
    MyTween& FadeUIWidget(float start, float end, Easing easing = EaseLiner);
    MyTween& FadeInUIWidget(Easing easing = EaseLiner) { return FadeUIWidget(1, easing); }
    MyTween& FadeOutUIWidget(Easing easing = EaseLiner) { return FadeUIWidget(0, easing); }
    MyTween& ColorUIWidget(Color start, Color end, Easing easing = EaseLiner);

    /// For the main colour of the `MeshView` on the node.
    MyTween& Fade(float end, Easing easing = EaseLiner);
    MyTween& Fade(float start, float end, Easing easing = EaseLiner);
    MyTween& FadeIn(Easing easing = EaseLiner) { return Fade(1, easing); }
    MyTween& FadeOut(Easing easing = EaseLiner) { return Fade(0, easing); }

    /// Eases a number, vector or colour that lives as long as the node: `Tween(camera->fieldOfView, 40)`.
    template <class T>
    MyTween& Tween(T& value, std::type_identity_t<T> end, Easing easing = EaseLiner) {
        return TweenWith(value, end, [&value](T eased) { value = eased; }, easing);
    }
    /// A whole number goes to the nearest whole end, a half to the even one: to 100.6 is to 101.
    MyTween& Tween(int& value, double end, Easing easing = EaseLiner) {
        return Tween(value, static_cast<int>(std::lrint(end)), easing);
    }
    /// Hands each eased value to `write`: `TweenWith(0, 64, Bind(this, &Result::ShowCount))`.
    template <class T>
    MyTween& TweenWith(T start, std::type_identity_t<T> end, std::type_identity_t<Callback<T>> write,
                       Easing easing = EaseLiner) {
        return Tween([=](float progress) { write(Ease(easing, start, end, progress)); });
    }
    MyTween& Tween(TweenInfo info);

    /// Adds to `OnFinish`.
    MyTween& Then(Action action);

    /// Ends where it stands, and fires `OnFinish`.
    void Stop();
    /// Ends where it stands, and drops all callbacks unfired. The delays stay as they are.
    void Clear();
    bool IsRunning() const { return enabled(); }

    /// `OnStart` (once the delay is over) and `OnFinish` fire once; `OnUpdate` follows every step of the tracks.
    Action OnStart;
    Action OnUpdate;
    Action OnFinish;

    float duration = 0;
    float delay = 0;
    /// The pause between two runs of a LOOP.
    float loopDelay = 0;

private:
    static float Ease(Easing easing, float start, float end, float progress);
    static int Ease(Easing easing, int start, int end, float progress);
    static Vec2 Ease(Easing easing, Vec2 start, Vec2 end, float progress);
    static Vec3 Ease(Easing easing, Vec3 start, Vec3 end, float progress);
    static Color Ease(Easing easing, Color start, Color end, float progress);

    void LateStep() override;
    void EndRun();
    void Finish();

    std::vector<TweenInfo> infos;
    float time = 0;
    Loop loop = Loop::ONCE;
    bool inverse = false;
    /// Rises when the animation is replaced, so that a step notices what its own callbacks did.
    int generation = 0;
};

}  // namespace luminar
