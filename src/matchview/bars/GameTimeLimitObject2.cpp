/*
 * Counts a player's time down in whole seconds, with a gauge that empties once a second, and
 * reports when time is up. Show starts the clock, Stop and Restart pause and resume it, and Step
 * works out the remaining time from the real time since spanStart. The state decides which of
 * these calls has an effect.
 */
#include "matchview/bars/GameTimeLimitObject2.h"

#include "core/device/VibrationManager.h"
#include "platform/Clock.h"
#include "ui/view/Parts.h"
#include "ui/widgets/CommonNGUINumberLabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

/// In seconds left.
constexpr int COUNT_SCALE_EFFECT_TIME = 10;
constexpr int COUNT_VIBLATION_TIME = 5;

constexpr float SP_GAUGE_SCALE = 0.8f;
constexpr float NUMLABEL_COUNT_SCALE = 0.6f;
constexpr float NUMLABEL_COUNT_SCALE_UP = 0.8f;
constexpr float PULSE_TIME = 0.3f;

constexpr SpriteParam SP_GAUGE_BG{.atlas = "Game", .name = "time_gauge_circle_off", .scale = SP_GAUGE_SCALE};
constexpr SpriteParam SP_GAUGE{
    .atlas = "Game", .name = "time_gauge_circle", .type = SpriteType::FILLED, .scale = SP_GAUGE_SCALE};

}  // namespace

void GameTimeLimitObject2::Init(Action timeUpAction) {
    onTimeUp = std::move(timeUpAction);
    spGaugeBg = CommonNGUISprite::Create(this, SP_GAUGE_BG);
    spGauge = CommonNGUISprite::Create(this, SP_GAUGE);
    // The pulse has a node of its own, because the number's tween is its fade.
    objCount = node().CreateChild("ObjCount");
    objCount->SetScale(NUMLABEL_COUNT_SCALE);
    numlabelCount = CommonNGUINumberLabel::Create(objCount, {.value = 99, .font = NumberFont::WHITE});
    spanStart = Clock::RealTime();
    SetDepth(0);
}

int GameTimeLimitObject2::SetDepth(int depth) {
    return ChainDepth(depth, spGaugeBg, spGauge, numlabelCount);
}

void GameTimeLimitObject2::Show(int seconds, float time) {
    // Zero is a valid limit: time is up at the first step after the fade.
    if (seconds < 0) return SetActive(false);
    SetActive(true);
    state = State::FADING_IN;
    fadeTime = time;
    limit = seconds;
    // The clock runs from the start of the fade, so the fade is part of the player's time. With a
    // limit of 30 and a fade of 1.5 seconds, the number first changes to 29.
    spanStart = Clock::RealTime();

    numlabelCount->SetValue(limit);
    spGauge->SetFillAmount(1);
    MyTween::Clear(objCount);
    objCount->SetScale(NUMLABEL_COUNT_SCALE);
    SetAlphaAll(0, spGaugeBg, spGauge, numlabelCount);
    FadeAll(1, time, spGaugeBg, spGauge, numlabelCount);
}

void GameTimeLimitObject2::Hide() {
    state = State::HIDDEN;
    SetActive(false);
}

void GameTimeLimitObject2::Stop() {
    if (state != State::COUNTING && state != State::FADING_IN) return;
    state = State::PAUSED;
    // Only whole seconds are taken off: 30 with 7.6 seconds gone leaves 23, the number on display.
    // The 0.6 is given back, because Restart begins a new second.
    limit -= static_cast<int>(GetThinkingTime());
}

void GameTimeLimitObject2::Restart() {
    if (state != State::PAUSED) return;
    state = State::COUNTING;
    spanStart = Clock::RealTime();
}

float GameTimeLimitObject2::GetThinkingTime() const {
    return static_cast<float>(Clock::RealTime() - spanStart);
}

void GameTimeLimitObject2::Step() {
    const float elapsed = GetThinkingTime();
    if (state == State::FADING_IN && elapsed >= fadeTime) state = State::COUNTING;
    if (state != State::COUNTING) return;
    const int wholeSeconds = static_cast<int>(elapsed);
    const int remaining = limit - wholeSeconds;
    if (remaining <= 0) {
        numlabelCount->SetValue(0);
        spGauge->SetFillAmount(0);
        // The state is set before the callback, so the action runs once, and a Show called from it
        // is not overwritten.
        state = State::TIME_UP;
        return onTimeUp();
    }

    // This is what is left of the current second: 0.75 at 7.25 seconds.
    spGauge->SetFillAmount(1 - (elapsed - wholeSeconds));
    // The label remembers the last second shown, so what follows happens once per second and not
    // every frame. A limit of 10 is already on display from Show, so its first pulse comes at 9.
    if (remaining == numlabelCount->GetValue()) return;
    numlabelCount->SetValue(remaining);
    if (remaining <= COUNT_SCALE_EFFECT_TIME) Pulse();
    if (remaining == COUNT_VIBLATION_TIME) VibrationManager::Vibration();
}

void GameTimeLimitObject2::Pulse() {
    // The number starts each pulse from its normal size, grows from 0.6 to 0.8 and comes back.
    objCount->SetScale(NUMLABEL_COUNT_SCALE);
    MyTween::Add(objCount, PULSE_TIME, 0, MyTween::Loop::PING_PONG_ONCE).Scale(NUMLABEL_COUNT_SCALE_UP);
}

}  // namespace luminar
