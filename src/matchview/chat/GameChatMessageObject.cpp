/*
 * Shows a chat line as a bubble that fades in, drifts, fades out and removes its own node. `Init`
 * builds it fully transparent, and nothing is seen until `StartAnime` runs `Animate`. The balloon
 * and its text hang under `objBody`, while the tail hangs directly under this object, so
 * `LateStep` can shift the text without moving the tail.
 */
#include "matchview/chat/GameChatMessageObject.h"

#include <algorithm>

#include "matchview/chat/Balloon.h"
#include "platform/widgets/Canvas.h"
#include "ui/view/Parts.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr int SP_FUKIDASHI_MARGIN = 30;
constexpr int LABEL_MESSAGE_TEXT_SIZE = 32;
constexpr LabelParam LABEL_MESSAGE_BASE_PARAM{.size = LABEL_MESSAGE_TEXT_SIZE,
                                              .width = 320,
                                              .color = Color::BLACK,
                                              .effect = LabelEffect::NONE,
                                              .font = LabelFont::MONOSPACED};

// For a bubble on the bottom bar; one on the top bar has the opposites.
constexpr Vec3 SP_FUKIDASHI_2_BOT_POS{20, -27, 0};
constexpr Vec3 SP_FUKIDASHI_2_BOT_ROT{0, 0, 90};
constexpr float ANIME_MOVE_POW = 80;

constexpr float ANIME_FADE_TIME = 0.8f;
constexpr float ANIME_HOLD_TIME = 2;

}  // namespace

void GameChatMessageObject::Init(std::string_view message, Vec3 basePos, bool flgBottom) {
    // One sign mirrors the drift, the side the body grows to, and the tail's place and turn.
    const float sign = flgBottom ? 1 : -1;
    SetPosition(basePos);
    vecMove = {0, sign * ANIME_MOVE_POW, 0};

    objBody = node().CreateChild("ObjBody");
    spFukidashi1 = CommonNGUISprite::Create(objBody, {.name = "chat_01", .type = SpriteType::SLICED});
    labelMessage = CommonNGUILabel::Create(objBody, LABEL_MESSAGE_BASE_PARAM, message);
    const int width = BalloonWidth(*labelMessage, SP_FUKIDASHI_MARGIN);
    spFukidashi1->SetWidth(width);
    // The body is moved by half its width so that its near edge stays at the origin, whatever the
    // text's length. A width of 200 gives x = 100 at the bottom and -100 at the top.
    objBody->SetPosition({sign * width / 2, 0, 0});
    spFukidashi2 = CommonNGUISprite::Create(this, {.name = "chat_02", .pos = sign * SP_FUKIDASHI_2_BOT_POS});
    spFukidashi2->node().SetEulerAngles(sign * SP_FUKIDASHI_2_BOT_ROT);
    SetAlphaAll(0, spFukidashi1, spFukidashi2, labelMessage);
    SetDepth(0);
}

int GameChatMessageObject::SetDepth(int depth) {
    return ChainDepth(depth, spFukidashi1, spFukidashi2, labelMessage);
}

Routine GameChatMessageObject::Animate() {
    // The drift lasts through both fades and the hold: 2 * 0.8 + 2 = 3.6 seconds.
    MyTween::Add(this, 2 * ANIME_FADE_TIME + ANIME_HOLD_TIME).Move(position() + vecMove);
    FadeAll(1, ANIME_FADE_TIME, spFukidashi1, spFukidashi2, labelMessage);
    // The fade-in runs during this wait, so the bubble stands fully opaque for the last 2 of its
    // 2.8 seconds.
    co_await Seconds(ANIME_FADE_TIME + ANIME_HOLD_TIME);
    FadeAll(0, ANIME_FADE_TIME, spFukidashi1, spFukidashi2, labelMessage);
    co_await Seconds(ANIME_FADE_TIME);
    node().Destroy();
}

/// A long line from an icon near the screen's edge slides along its tail, so that it can be read.
void GameChatMessageObject::LateStep() {
    const Rect screen = Canvas::Bounds();
    // Before `Init` there is no body to move. A bubble whose own origin is off the screen is not
    // pulled into view.
    if (!objBody || !screen.Contains(node().WorldPosition())) return;
    const Rect body = spFukidashi1->GetSprite().CanvasRect();
    // An overhang on the left pushes right and one on the right pushes left: 30 over the left edge
    // gives 30, 20 over the right gives -20. With both at once the shift is the difference, 10.
    const float shift = std::max(0.f, screen.min.x - body.min.x) - std::max(0.f, body.max.x - screen.max.x);
    if (shift != 0) objBody->SetWorldPosition(objBody->WorldPosition() + Vec3(shift, 0, 0));
}

}  // namespace luminar
