/*
 * Makes a caption pulse for as long as it is shown. ShowTween and HideTween each start the other
 * when they finish, so one call to Show keeps the loop going.
 */
#include "matchview/bars/GameThinkingObject.h"

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr float THINKING_SHOW_TIME = 1.25f;
constexpr float THINKING_HIDE_TIME = 1.25f;
constexpr float THINKING_FADE_DELAY = 0.3f;
constexpr float THINKING_SCALE = 1.5f;
constexpr float FAINTEST_ALPHA = 0.1f;

}  // namespace

void GameThinkingObject::Init() {
    spThinking = CommonNGUISprite::Create(this, {.name = "text_thinking", .scale = THINKING_SCALE});
}

int GameThinkingObject::SetDepth(int depth) {
    return spThinking->SetDepth(depth);
}

void GameThinkingObject::Show() {
    SetActive(true);
    // The first fade starts from nothing; later ones start from 0.1, where HideTween ends.
    spThinking->SetAlpha(0);
    ShowTween();
}

void GameThinkingObject::Hide() {
    SetActive(false);
}

void GameThinkingObject::ShowTween() {
    MyTween::Restart(spThinking, THINKING_SHOW_TIME)
        .FadeInUIWidget(MyTween::EaseQuadInOut)
        .Then(Bind(this, &GameThinkingObject::HideTween));
}

void GameThinkingObject::HideTween() {
    // The caption stays full for 0.3 seconds before fading, which makes a whole round 1.25 + 0.3 +
    // 1.25 = 2.8 seconds.
    MyTween::Restart(spThinking, THINKING_HIDE_TIME, THINKING_FADE_DELAY)
        .FadeUIWidget(FAINTEST_ALPHA, MyTween::EaseSineInOut)
        .Then(Bind(this, &GameThinkingObject::ShowTween));
}

}  // namespace luminar
