#pragma once

namespace luminar {

/// The value between `start` and `end` at a progress `value` from 0 to 1.
using Easing = float (*)(float start, float end, float value);

/// The shapes a tween can take. They are reached through `MyTween`: `MyTween::EaseBackOut`.
struct Easings {
    /// The only one that holds the progress within 0 to 1.
    static float EaseLiner(float start, float end, float value);
    /// The exponential ones miss their flat end by a 1024th of the way.
    static float EaseExpoIn(float start, float end, float value);
    static float EaseExpoOut(float start, float end, float value);
    static float EaseExpoInOut(float start, float end, float value);
    static float EaseBackIn(float start, float end, float value);
    static float EaseBackOut(float start, float end, float value);
    static float EaseBounceOut(float start, float end, float value);
    static float EaseCircIn(float start, float end, float value);
    static float EaseCircOut(float start, float end, float value);
    static float EaseCircInOut(float start, float end, float value);
    static float EaseSineIn(float start, float end, float value);
    static float EaseSineOut(float start, float end, float value);
    static float EaseSineInOut(float start, float end, float value);
    static float EaseQuadIn(float start, float end, float value);
    static float EaseQuadOut(float start, float end, float value);
    static float EaseQuadInOut(float start, float end, float value);
    static float EaseCubicIn(float start, float end, float value);
    static float EaseCubicOut(float start, float end, float value);
    static float EaseCubicInOut(float start, float end, float value);
};

}  // namespace luminar
