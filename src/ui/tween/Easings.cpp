/*
 * Evaluates each easing in two steps: a curve function turns the progress into a fraction of the
 * way, and `std::lerp` applies that fraction to `start` and `end`. Nothing here keeps state.
 * `std::lerp` extrapolates, so a fraction below 0 or above 1 carries the result past an end, which
 * the back curves rely on.
 */
#include "ui/tween/Easings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace luminar {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Each shape speeds up from 0 to 1; `Out` and `InOut` derive its two relatives.
using Shape = float (*)(float);

float Expo(float v) {
    return std::exp2(10 * (v - 1));
}
// Negative until v passes about 0.63, and lowest near v = 0.42 at about -0.1: on the way from 0 to
// 100 the value first backs off to about -10.
float Back(float v) {
    return v * v * (2.70158f * v - 1.70158f);
}
// Needs v within -1 to 1; beyond that the root is taken of a negative number and the result is
// NaN.
float Circ(float v) {
    return 1 - std::sqrt(1 - v * v);
}
float Sine(float v) {
    return 1 - std::cos(v * PI / 2);
}
float Quad(float v) {
    return v * v;
}
float Cubic(float v) {
    return v * v * v;
}

// Turns the shape round so that it slows down towards 1: Quad at 0.25 becomes 1 - 0.75 * 0.75 =
// 0.4375.
float Out(Shape shape, float v) {
    return 1 - shape(1 - v);
}
float InOut(Shape shape, float v) {
    return v < 0.5f ? shape(2 * v) / 2 : 1 - shape(2 - 2 * v) / 2;
}

float Bounce(float v) {
    // 7.5625 is 2.75 squared, so a hop is (2.75v - middle)² + low. Neighbouring hops must meet at
    // 1: at v = 2 / 2.75 they give 0.5² + 0.75 and 0.25² + 0.9375.
    const auto hop = [v](float middle, float low) { return 7.5625f * Quad(v - middle / 2.75f) + low; };
    if (v < 1 / 2.75f) return hop(0, 0);
    if (v < 2 / 2.75f) return hop(1.5f, 0.75f);
    if (v < 2.5 / 2.75) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

}  // namespace

float Easings::EaseLiner(float start, float end, float value) {
    return std::lerp(start, end, std::clamp(value, 0.f, 1.f));
}

float Easings::EaseBackIn(float start, float end, float value) {
    return std::lerp(start, end, Back(value));
}

float Easings::EaseBackOut(float start, float end, float value) {
    return std::lerp(start, end, Out(Back, value));
}

float Easings::EaseBounceOut(float start, float end, float value) {
    return std::lerp(start, end, Bounce(value));
}

float Easings::EaseExpoIn(float start, float end, float value) {
    return std::lerp(start, end, Expo(value));
}

float Easings::EaseExpoOut(float start, float end, float value) {
    return std::lerp(start, end, Out(Expo, value));
}

float Easings::EaseExpoInOut(float start, float end, float value) {
    return std::lerp(start, end, InOut(Expo, value));
}

float Easings::EaseCircIn(float start, float end, float value) {
    return std::lerp(start, end, Circ(value));
}

float Easings::EaseCircOut(float start, float end, float value) {
    return std::lerp(start, end, Out(Circ, value));
}

float Easings::EaseCircInOut(float start, float end, float value) {
    return std::lerp(start, end, InOut(Circ, value));
}

float Easings::EaseSineIn(float start, float end, float value) {
    return std::lerp(start, end, Sine(value));
}

float Easings::EaseSineOut(float start, float end, float value) {
    return std::lerp(start, end, Out(Sine, value));
}

float Easings::EaseSineInOut(float start, float end, float value) {
    return std::lerp(start, end, InOut(Sine, value));
}

float Easings::EaseQuadIn(float start, float end, float value) {
    return std::lerp(start, end, Quad(value));
}

float Easings::EaseQuadOut(float start, float end, float value) {
    return std::lerp(start, end, Out(Quad, value));
}

float Easings::EaseQuadInOut(float start, float end, float value) {
    return std::lerp(start, end, InOut(Quad, value));
}

float Easings::EaseCubicIn(float start, float end, float value) {
    return std::lerp(start, end, Cubic(value));
}

float Easings::EaseCubicOut(float start, float end, float value) {
    return std::lerp(start, end, Out(Cubic, value));
}

float Easings::EaseCubicInOut(float start, float end, float value) {
    return std::lerp(start, end, InOut(Cubic, value));
}

}  // namespace luminar
