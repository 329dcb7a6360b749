/*
 * Assembles the chat panel from a background, a frame, a text field, a close button and the log,
 * and slides it up and down. Typed lines go straight from the field to the owner's callback; they
 * reach the log only through `AddChatMessage`. `Open` and `Close` share the `open` flag, which
 * settles whether the panel takes touches once a slide has ended.
 */
#include "matchview/chat/GameChatWinndow.h"

#include "matchview/chat/ChatField.h"
#include "matchview/chat/GameChatScrollViewer.h"
#include "platform/input/HitBox.h"
#include "platform/widgets/Canvas.h"
#include "ui/buttons/CommonNGUIButtonBase.h"
#include "ui/view/Parts.h"

namespace luminar {
namespace {

constexpr int SP_FRAME_WIDTH = 640;
constexpr int SP_FRAME_HEIGHT = 220;
constexpr int SP_BG_HEIGHT = 210;
constexpr float SP_BG_ALPHA = 0.75f;
constexpr SpriteParam SP_BG{.name = "fade",
                            .type = SpriteType::SLICED,
                            .pivot = Pivot::TOP,
                            .pos = {0, -5, 0},
                            .width = 630,
                            .color = Color::BLACK,
                            .alpha = SP_BG_ALPHA};
constexpr SpriteParam SP_FRAME{
    .name = "input_field_frame", .type = SpriteType::SLICED, .pivot = Pivot::TOP, .width = SP_FRAME_WIDTH};

constexpr int INPUT_MESSAGE_WIDTH = 300;
constexpr int INPUT_MESSAGE_HEIGHT = 35;
constexpr Vec3 INPUT_POS{0, -40, 0};
constexpr float INPUT_LABEL_MESSAGE_X = -135;
constexpr Vec3 BUTTON_CLOSE_POS{280, -40, 0};
constexpr int BUTTON_EFFECT_SIZE = 100;
constexpr Vec3 VIEWER_SCRLL_POS{0, -135, 0};

}  // namespace

void GameChatWinndow::Init(int scrollPanelDepth, Callback<const std::string&> onInputFinish, Action onClose,
                           int addHeight) {
    spBg = CommonNGUISprite::Create(this, SP_BG);
    // Set before the touch box below, which takes its size and centre from this height. With
    // `addHeight` 100 the height is 310 and the centre lies at -155, as the sprite hangs from its
    // top.
    spBg->SetHeight(SP_BG_HEIGHT + addHeight);
    // It keeps touches from the board behind it.
    spBg->MakeTouchable({Canvas::Width(), spBg->height()}).centre.y = -spBg->height() / 2.f;
    spFrame = CommonNGUISprite::Create(this, SP_FRAME);
    spFrame->SetHeight(SP_FRAME_HEIGHT + addHeight);

    objInput = ChatField::Create(this, INPUT_MESSAGE_WIDTH, INPUT_MESSAGE_HEIGHT, INPUT_LABEL_MESSAGE_X,
                                 std::move(onInputFinish))
                   .At(INPUT_POS);
    buttonClose = CommonNGUIButtonBase::Create(this, "close_button", BUTTON_CLOSE_POS, std::move(onClose));
    buttonClose->SetEffectImage("square_button_add");
    buttonClose->spEffect->SetImageSize(BUTTON_EFFECT_SIZE, BUTTON_EFFECT_SIZE);
    buttonClose->SetSeType(SeType::CANCEL);
    // The log grows by the whole of `addHeight` but moves down by half, which keeps its top edge
    // in place. With 100 more, it is 220 high at y = -185, and its top is still at -75.
    viewerScroll =
        GameChatScrollViewer::Create(this, scrollPanelDepth, GameChatScrollViewer::DEFAULT_HEIGHT + addHeight)
            .At(VIEWER_SCRLL_POS - Vec3(0, addHeight / 2, 0));
    SetDepth(0);
}

int GameChatWinndow::SetDepth(int depth) {
    return ChainDepth(depth, spBg, spFrame, objInput, buttonClose, viewerScroll);
}

void GameChatWinndow::SetHitEnable(bool enabled) {
    // Switching the field off also drops the text being typed, so both `Open` and `Close` start by
    // emptying it.
    objInput->SetHitEnable(enabled);
    buttonClose->SetClickActionEnable(enabled);
}

Routine GameChatWinndow::Open(float time) {
    open = true;
    SetHitEnable(false);
    // The target is a fixed place and not a distance, so opening an open panel does not push it
    // further up.
    MyTween::Add(this, time).Move({0, spBg->height(), 0});
    co_await Seconds(time);
    // Uses the flag instead of `true`: if `Close` was called during the slide, the panel must stay
    // untouchable.
    SetHitEnable(open);
}

Routine GameChatWinndow::Close(float time) {
    // Cleared before the wait, so that an `Open` still under way sees it when it resumes.
    open = false;
    SetHitEnable(false);
    MyTween::Add(this, time).Move({0, 0, 0});
    co_await Seconds(time);
}

void GameChatWinndow::AddChatMessage(const PhotonChatManager::MessageInfo& messageInfo) {
    viewerScroll->AddChatMessage(messageInfo);
}

void GameChatWinndow::ClearChatMessage() {
    viewerScroll->ClearRows();
}

}  // namespace luminar
