/*
 * Darkens the screen with two black bands that meet at a diagonal seam, and a gradation over them.
 * The geometry is worked out from the canvas size: the bands are long enough to cover the screen
 * along the seam, and Away is the shift that takes them off it. ShowFade and HideFade each have a
 * sliding and a fading form, which may be mixed, so each way of showing sets the state it starts
 * from.
 */
#include "results/ResultWipe.h"

#include "core/util/ReversiUtil.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

// Slightly more than the root of 2, so that a band comes out too long rather than too short.
constexpr float SQR_2 = 1.415f;
constexpr float SHOW_TIME = 0.4f;
constexpr float HIDE_TIME = 0.2f;

/// Where the bands meet: on a tall screen, below the middle.
Vec3 SeamPos() {
    return {0, -ReversiUtil::GetAdjustHeightDiff(false, false), 0};
}

/// The bands' length along the seam: enough to reach the far corner of the screen.
int FadeHeight() {
    // Half of this must span the distance to the corner, measured along the seam. On a 640 by 1136
    // canvas with the seam in the middle, 888 * 1.415 + 1 is cut to 1257; its half, 628.5, just
    // passes the corner at 627.9. The 1 makes up for the cast.
    return static_cast<int>(((Canvas::Width() + Canvas::Height()) / 2 - SeamPos().y) * SQR_2) + 1;
}

/// From the seam to where the right-up band is off the screen.
Vec3 Away() {
    // A step of this size on both axes is one band length along the diagonal.
    const float distance = FadeHeight() / SQR_2;
    return {distance, distance, 0};
}

}  // namespace

void ResultWipe::Init() {
    const auto create = [this](std::string_view name, Pivot pivot, int height, float angle) -> CommonNGUISprite& {
        CommonNGUISprite& sp =
            CommonNGUISprite::Create(this, {.atlas = "Game", .name = name, .type = SpriteType::SLICED, .pivot = pivot});
        sp.SetImageSize(Canvas::Height(), height);
        sp.node().SetEulerAngles({0, 0, angle});
        return sp;
    };
    spFadeBlackLeftDown = create("result_fade_black", Pivot::LEFT, FadeHeight(), 135);
    spFadeBlackRightUp = create("result_fade_black", Pivot::LEFT, FadeHeight(), -45);
    spFadeGradation = create("gradation_black_fade", Pivot::CENTER, Canvas::Width(), -90);
}

int ResultWipe::SetDepth(int depth) {
    return ChainDepth(depth, spFadeBlackLeftDown, spFadeBlackRightUp, spFadeGradation);
}

void ResultWipe::SetStartView() {
    spFadeBlackLeftDown->At(SeamPos() - Away()).SetColor(Color::WHITE);
    spFadeBlackRightUp->At(SeamPos() + Away()).SetColor(Color::WHITE);
    spFadeGradation->SetColor(Color::WHITE.WithAlpha(0));
}

Routine ResultWipe::ShowFade(bool quickFlg) {
    if (quickFlg) {
        // `At` is needed as a sliding `HideFade` leaves the bands off the screen.
        spFadeBlackLeftDown->At(SeamPos()).Fade(0, 1, SHOW_TIME);
        spFadeBlackRightUp->At(SeamPos()).Fade(0, 1, SHOW_TIME);
    } else {
        // Restores position and opacity, since a quick `HideFade` leaves the bands transparent on
        // the seam.
        SetStartView();
        MyTween::Add(spFadeBlackLeftDown, SHOW_TIME).Move(SeamPos(), MyTween::EaseCubicOut);
        MyTween::Add(spFadeBlackRightUp, SHOW_TIME, 0.1f).Move(SeamPos(), MyTween::EaseCubicOut);
    }
    // When sliding, the gradation waits until the bands are nearly closed, and the routine takes
    // 0.7 s instead of 0.4 s.
    const float delay = quickFlg ? 0 : 0.3f;
    spFadeGradation->Fade(0, 1, SHOW_TIME, delay);
    co_await Seconds(SHOW_TIME + delay);
}

void ResultWipe::HideFade(bool quickFlg) {
    if (quickFlg) {
        FadeAll(0, HIDE_TIME, spFadeBlackLeftDown, spFadeBlackRightUp);
    } else {
        MyTween::Add(spFadeBlackLeftDown, HIDE_TIME).Move(SeamPos() - Away(), MyTween::EaseExpoInOut);
        MyTween::Add(spFadeBlackRightUp, HIDE_TIME).Move(SeamPos() + Away(), MyTween::EaseExpoInOut);
    }
    spFadeGradation->Fade(0, HIDE_TIME);
}

}  // namespace luminar
