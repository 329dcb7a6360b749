/*
 * Draws a square with a number, up to three marks, a medal and a glow, and animates the winning of
 * marks and medal. CreateParts must run first; the Show methods then set the resting look, and
 * LandMarks and AwardMedal play on top of it. A single glow sprite serves both presses and
 * animations by changing its picture, so two animations on one square must not overlap.
 */
#include "modes/ready/ProgressSquare.h"

#include "core/Constants.h"
#include "core/util/ReversiUtil.h"
#include "platform/widgets/PressTint.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr char SP_BASE_EMPTY_NAME[] = "daily_base";
constexpr char SP_BASE_NORMAL_NAME[] = "daily_base_unlock";
constexpr char SP_BASE_LOCK_NAME[] = "daily_base_lock";
constexpr char SP_BASE_COMPLETE_NAME[] = "daily_base_clear";
constexpr char SP_GLOW_PRESS_NAME[] = "square_button_add";
constexpr char SP_GLOW_GAIN_NAME[] = "square_button_add2";
constexpr char SP_GLOW_CLEAR_NAME[] = "square_button_add3";

constexpr float NUMBER_SCALE = 0.7f;
constexpr float MARK_OFFSET_X = 24;

constexpr float STEP_TIME = 0.5f;
constexpr float BEAT_TIME = 0.1f;
constexpr float SWOLLEN_SCALE = 1.15f;
constexpr float MARK_START_SCALE = 2.5f;

}  // namespace

void ProgressSquare::CreateParts(const Style& style, Action onClick) {
    // Kept for LandMarks, which brings each oversized mark back to this scale.
    markScale = style.markScale;
    spBg = CommonNGUISprite::Create(
        this, {.name = SP_BASE_EMPTY_NAME, .type = SpriteType::SLICED, .width = style.size, .height = style.size});
    const auto createMark = [&](std::string_view name) -> CommonNGUISprite& {
        return CommonNGUISprite::Create(this, {.name = name, .pos = {0, style.markY, 0}, .scale = markScale});
    };
    for (auto& base : spMarkBases) base = createMark(style.markOff);
    for (auto& mark : spMarks) mark = createMark(style.markOn);
    spClearIcon = CommonNGUISprite::Create(this, {.name = "clear_medal", .pos = style.medalPos});
    numlabel = CommonNGUINumberLabel::Create(this, {.pos = style.numberPos, .scale = NUMBER_SCALE});

    spEffect = CommonNGUISprite::Create(
        this, {.atlas = "UIAdd", .name = SP_GLOW_PRESS_NAME, .pos = style.glowPos, .scale = 2, .alpha = 0});
    if (style.glowSize) spEffect->SetImageSize(*style.glowSize);
    spBg->MakeTouchable(spBg->size(), std::move(onClick));
    // The background takes the touch, but the tint acts on the glow sprite.
    spBg->node().Add<PressTint>(spEffect->GetSprite(), Constants::COLOR_CLEAR, Color::WHITE, 0.f);
}

void ProgressSquare::SetHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(spBg->node(), enabled);
}

void ProgressSquare::ShowEmpty() {
    spBg->SwapImage(SP_BASE_EMPTY_NAME);
    SetActiveAll(false, spMarkBases, spMarks, spClearIcon, numlabel);
}

void ProgressSquare::ShowLocked(int number) {
    // Clears marks and medal left by an earlier look; SetLook then brings the number back.
    ShowEmpty();
    numlabel->SetValue(number);
    SetLook(SP_BASE_LOCK_NAME, Constants::COLOR_DAILY_LOCK);
}

void ProgressSquare::ShowProgress(int number, int won, int total) {
    numlabel->SetValue(number);
    for (int i = 0; i < MARK_MAX; ++i) {
        // Centres the row on the square: a total of 3 gives x of -24, 0 and 24, a total of 2 gives
        // -12 and 12. Dividing by 2.f keeps the half that integer division would drop.
        const float x = MARK_OFFSET_X * (i - (total - 1) / 2.f);
        spMarkBases[i]->SetX(x);
        spMarkBases[i]->SetActive(i < total);
        spMarks[i]->SetX(x);
        spMarks[i]->SetActive(i < won);
    }
    const bool cleared = won >= total;
    spClearIcon->SetActive(cleared);
    SetLook(cleared ? SP_BASE_COMPLETE_NAME : SP_BASE_NORMAL_NAME,
            cleared ? Constants::COLOR_DAILY_CLEAR : Constants::COLOR_DAILY_OPEN);
}

Routine ProgressSquare::LandMarks(int from, int to, float delay, float hold) {
    MyTween::Add(this, STEP_TIME).Scale(SWOLLEN_SCALE);
    Glow(SP_GLOW_GAIN_NAME);
    co_await Seconds(STEP_TIME);

    // With from equal to to nothing lands, yet the square still swells and waits. A to above
    // MARK_MAX makes at throw.
    for (int i = from; i < to; ++i) {
        CommonNGUISprite& mark = spMarks.at(i)->Scaled(MARK_START_SCALE);
        // Hidden until its own fade begins; otherwise the mark would show at its large starting
        // scale during the delay.
        mark.SetAlpha(0);
        mark.SetActive(true);
        // Marks follow each other by MARK_INTERVAL: from 1, to 3 and a delay of 0.2 start at 0.2
        // and 0.35 seconds. The sound hangs on each start, so it keeps the same rhythm.
        MyTween& landing = mark.Fade(0, 1, STEP_TIME, delay + (i - from) * MARK_INTERVAL).Scale(markScale);
        landing.OnStart = [] { PlaySe(SeType::GET_DAILY_CHALLENGE_VALUE); };
    }
    // Neither delay nor the stagger is counted here, so hold has to cover them. Three marks after
    // a delay of 0.2 finish at 0.2 + 0.3 + 0.5 = 1 second, which needs a hold of at least 0.5.
    co_await Seconds(hold + STEP_TIME);

    MyTween::Add(this, STEP_TIME).Scale(1);
    co_await FadeGlow();
}

Routine ProgressSquare::AwardMedal() {
    spClearIcon->Scaled(0).SetAlpha(0);
    spClearIcon->SetActive(true);
    spClearIcon->Fade(1, STEP_TIME).Scale(1, MyTween::EaseSineInOut);
    // The tweens run by themselves, so the routine waits out the medal's growth and a beat more
    // before the sound.
    co_await Seconds(STEP_TIME + BEAT_TIME);

    PlaySe(SeType::CLEAR_DAILY_CHALLENGE);
    Glow(SP_GLOW_CLEAR_NAME);
    co_await Seconds(STEP_TIME);
    // The background changes while the glow is at its brightest, which softens the switch.
    SetLook(SP_BASE_COMPLETE_NAME, Constants::COLOR_DAILY_CLEAR);
    co_await Seconds(BEAT_TIME);
    co_await FadeGlow();
}

void ProgressSquare::SetLook(std::string_view background, Color numberColor) {
    spBg->SwapImage(background);
    numlabel->SetColor(numberColor);
    numlabel->SetActive(true);
}

void ProgressSquare::Glow(std::string_view picture) {
    spEffect->SwapImage(picture);
    spEffect->Fade(1, STEP_TIME);
}

Routine ProgressSquare::FadeGlow() {
    spEffect->Fade(0, STEP_TIME);
    co_await Seconds(STEP_TIME);
    // Swapped only after the fade, or the press picture would appear in the glow while it is still
    // visible.
    spEffect->SwapImage(SP_GLOW_PRESS_NAME);
}

}  // namespace luminar
