/*
 * Builds a full-screen advert out of sprites and poses it anew in each frame. Open creates the
 * panel, the scene and the controls in that order, then takes a first step. Step advances one
 * clock, and PoseScene and PoseControls work out scales, angles and opacity from that time alone,
 * so no error adds up from frame to frame. A poster runs through the same posing with its time
 * moved past the movie's end. The close and skip buttons and the end of a movie all lead to Close.
 */
#include "ads/providers/AdStage.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/input/HitBox.h"
#include "platform/scene/Node.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Overlay.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TouchListener.h"

namespace luminar {
namespace {

/// Where a piece of the picture stands, and the second of the movie at which it comes in.
struct Cue {
    Vec2 position;
    float time;
};

constexpr Cue PRODUCT{{0, 20}, 0.1f};
constexpr Cue FIRST_LINE{{0, 345}, 0.9f};
constexpr Cue SECOND_LINE{{0, 280}, 2.1f};
constexpr Cue TITLE{{0, -255}, 3.3f};
// The last piece to come in: it is complete at 4.1 + 0.5 = 4.6 seconds, which leaves 1.4 seconds
// of the whole picture before a movie ends.
constexpr Cue LINK_BUTTON{{0, -385}, 4.1f};
constexpr Vec2 SPARKLES[] = {{-235, 170}, {225, 195}, {265, 10}, {-265, -45}, {-190, -140}, {205, -125}};

constexpr float ENTRANCE_TIME = 0.5f;
constexpr float FADE_IN_TIME = 0.2f;
constexpr float SKIP_DELAY = 1;
constexpr float RAYS_DEGREES_PER_SECOND = 9;

/// The controls are measured from the screen's upper corners.
constexpr Vec2 MARK_INSET{72, 48};
constexpr Vec2 CLOSE_INSET{52, 52};
constexpr Vec2 SKIP_INSET{104, 48};
constexpr int PROGRESS_HEIGHT = 10;
constexpr int LABEL_FONT_SIZE = 22;
constexpr int LABEL_WIDTH = 280;

void MakeButton(Sprite& sprite, std::string_view name, Action onClick) {
    sprite.node().name = name;
    sprite.node().Add<HitBox>();
    sprite.SetHitBoxFollows(true);
    TouchListener::Of(sprite.node()).onClick = std::move(onClick);
}

/// Fades a piece in and lets it grow, a little too far and back, to its size.
void Enter(Sprite& sprite, Cue cue, float time) {
    constexpr float OVERSHOOT = 1.7f;
    // Runs from -1 at the cue to 0 at the end of the entrance. Halfway it is -0.5, which gives a
    // scale of 1 + 0.125 * 0.35, about 1.04, and an opacity of 0.75. At the cue itself the scale
    // is 0.5 and the opacity 0.
    const float rest = std::clamp((time - cue.time) / ENTRANCE_TIME, 0.f, 1.f) - 1;
    sprite.node().SetActive(time > cue.time);
    sprite.node().SetScale(1 + 0.5f * rest * rest * ((OVERSHOOT + 1) * rest + OVERSHOOT));
    sprite.color.a = 1 - rest * rest;
}

}  // namespace

AdStage& AdStage::Open(const std::string& campaign, Format format, bool muted) {
    Node& node = Canvas::CreatePanel(Overlay::Root(), "AdStage", Overlay::DEPTH + 1);
    // The pieces are laid out in canvas units, while the overlay counts in pixels. A canvas 640
    // wide on a screen of 1280 pixels is scaled by 2.
    node.SetScale(static_cast<float>(Screen::Width()) / Canvas::Width());
    auto& stage = node.Add<AdStage>(format);
    stage.BuildScene(campaign);
    // Comes after the scene because AddSprite and AddLabel hand out rising depths, which puts the
    // controls over the picture.
    stage.BuildControls(muted);
    stage.Step();
    return stage;
}

void AdStage::BuildScene(const std::string& campaign) {
    Sprite& backdrop = AddSprite(campaign + "_backdrop", {0, 0});
    backdrop.SetSize(Canvas::Width(), Canvas::Height());
    // A button without an action: a tap beside the controls lands here and does nothing.
    MakeButton(backdrop, "AdBackdrop", {});

    rays = AddSprite("rays", PRODUCT.position);
    for (const Vec2& position : SPARKLES) sparkles.emplace_back(AddSprite("twinkle", position));
    product = AddSprite(campaign + "_product", PRODUCT.position);
    firstLine = AddSprite(campaign + "_line_1", FIRST_LINE.position);
    secondLine = AddSprite(campaign + "_line_2", SECOND_LINE.position);
    title = AddSprite(campaign + "_title", TITLE.position);
    linkButton = AddSprite("link_button", LINK_BUTTON.position);
    // Reads onClick at the moment of the tap. Binding its value here would keep an empty action,
    // since the owner sets it only after Open has returned.
    MakeButton(*linkButton, "AdLink", [this] { onClick(); });
}

void AdStage::BuildControls(bool muted) {
    // Positions count from the centre, so this is the upper right corner. On a canvas of 640 by
    // 1136 it is (320, 568), and the mark goes to (-248, 520).
    const Vec2 corner = Vec2(Canvas::Width(), Canvas::Height()) / 2.f;
    AddSprite("advert_mark", (corner - MARK_INSET) * Vec2(-1, 1));
    const Action leave = Bind(this, &AdStage::Close, false);
    // A poster gets no countdown and no progress bar. Their references stay null, so PoseControls
    // must not run for it.
    if (format == Format::POSTER) return MakeButton(AddSprite("close_button", corner - CLOSE_INSET), "AdClose", leave);

    if (format == Format::SKIPPABLE_MOVIE) {
        skipButton = AddSprite("skip_button", corner - SKIP_INSET);
        MakeButton(*skipButton, "AdSkip", leave);
    }
    countdown = AddLabel("", {0, corner.y - MARK_INSET.y});
    if (muted) AddLabel("ミュート", {0, MARK_INSET.y / 2 + PROGRESS_HEIGHT - corner.y});
    progressBar = AddSprite("progress", -corner);
    // Anchored at the lower left corner, the bar grows to the right as its width is set.
    progressBar->pivot = Pivot::BOTTOM_LEFT;
}

Sprite& AdStage::AddSprite(std::string_view picture, Vec2 position) {
    auto& sprite = node().CreateChildWith<Sprite>(picture);
    sprite.SetPicture(Resources::LoadAtlas(ATLAS), picture);
    // Needs the picture to be set first, since the size comes from it. The backdrop then replaces
    // this size with the canvas's own.
    sprite.FitToPicture();
    sprite.depth = nextDepth++;
    sprite.node().SetPosition({position, 0});
    return sprite;
}

Label& AdStage::AddLabel(std::string text, Vec2 position) {
    auto& label = node().CreateChildWith<Label>("Label");
    label.text = std::move(text);
    label.fontSize = LABEL_FONT_SIZE;
    label.effect = Label::Effect::SHADOW;
    label.SetSize(LABEL_WIDTH, 2 * LABEL_FONT_SIZE);
    label.depth = nextDepth++;
    label.node().SetPosition({position, 0});
    return label;
}

void AdStage::Step() {
    time += Clock::FrameTime();
    node().Get<Panel>()->alpha = std::min(time / FADE_IN_TIME, 1.f);
    // From 6 seconds on, each entrance is over, so a poster shows the finished picture from its
    // first frame while the rays and sparkles keep moving.
    if (format == Format::POSTER) return PoseScene(MOVIE_LENGTH + time);
    PoseScene(time);
    PoseControls();
    // Stays last, because Close destroys the node that the lines above work on.
    if (time >= MOVIE_LENGTH) Close(true);
}

void AdStage::PoseScene(float sceneTime) {
    Enter(*rays, PRODUCT, sceneTime);
    Enter(*product, PRODUCT, sceneTime);
    Enter(*firstLine, FIRST_LINE, sceneTime);
    Enter(*secondLine, SECOND_LINE, sceneTime);
    Enter(*title, TITLE, sceneTime);
    Enter(*linkButton, LINK_BUTTON, sceneTime);

    rays->node().SetEulerAngles({0, 0, -RAYS_DEGREES_PER_SECOND * sceneTime});
    product->node().SetPosition({PRODUCT.position + Vec2(0, 9 * std::sin(1.8f * sceneTime)), 0});
    product->node().SetEulerAngles({0, 0, 2.5f * std::sin(1.1f * sceneTime)});
    for (int i = 0; i < Count(sparkles); ++i) {
        // The scale swings between 0.15 and 1.05. The offset of 2.3 for each sparkle keeps them
        // from twinkling in step.
        sparkles[i]->node().SetScale(0.6f + 0.45f * std::sin(3 * sceneTime + 2.3f * i));
    }
}

void AdStage::PoseControls() {
    if (skipButton) skipButton->node().SetActive(time >= SKIP_DELAY);
    // Rounded up, so 5.2 seconds left reads as 6, and 0 appears only at the end. The lower limit
    // covers a last frame that runs past the end.
    countdown->text = luminar::Format("あと{0}秒", RoundToInt(std::ceil(std::max(MOVIE_LENGTH - time, 0.f))));
    progressBar->SetSize(RoundToInt(Canvas::Width() * time / MOVIE_LENGTH), PROGRESS_HEIGHT);
}

void AdStage::Close(bool watchedToEnd) {
    node().Destroy();
    // Still uses this object after Destroy, which therefore must not free it on the spot.
    onClose.CallOnce(watchedToEnd);
}

}  // namespace luminar
