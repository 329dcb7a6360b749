/*
 * Builds a button from a background, four corner pieces, a touchable face and a glow, and hands a
 * tap on to the owner's action. Init has to run first, since the other methods use the sprites it
 * makes.
 */
#include "matchview/menu/GameMenuButton.h"

#include "core/util/ReversiUtil.h"
#include "platform/widgets/PressTint.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Parts.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

// With this pivot x and y give a sprite's lower left corner, measured from the view's origin.
constexpr SpriteParam BottomLeftAt(std::string_view name, float x, float y) {
    return {.atlas = "Game", .name = name, .pivot = Pivot::BOTTOM_LEFT, .pos = {x, y, 0}};
}

constexpr SpriteParam SP_BUTTON_BG = BottomLeftAt("menu_button_back", 0, 0);
constexpr SpriteParam SP_FRAMES[]{
    BottomLeftAt("menu_button_corner_L_under", -1, 6),
    BottomLeftAt("menu_button_corner_R_under", 62, 6),
    BottomLeftAt("menu_button_corner_L_up", -1, 38),
    BottomLeftAt("menu_button_corner_R_up", 62, 38),
};
constexpr SpriteParam SP_BUTTON{.atlas = "Game", .name = "menu_button", .pos = {62, 38, 0}};
constexpr SpriteParam SP_EFFECT{.atlas = "GameAdd", .name = "menu_button_add", .scale = 2.f, .alpha = 0};
constexpr Vec2 BUTTON_HIT_SIZE{150, 75};

}  // namespace

void GameMenuButton::Init(Action openAction) {
    onOpen = std::move(openAction);
    spButtonBg = CommonNGUISprite::Create(this, SP_BUTTON_BG);
    for (const SpriteParam& corner : SP_FRAMES) spFrames.emplace_back(CommonNGUISprite::Create(this, corner));
    spButton = CommonNGUISprite::Create(this, SP_BUTTON);
    spButton->MakeTouchable(BUTTON_HIT_SIZE, Bind(this, &GameMenuButton::OnClickOpen));
    // As a child of the face, the glow moves and scales along with it.
    spEffect = CommonNGUISprite::Create(spButton, SP_EFFECT);
    // The tint sits on the face, which takes the touch, but colours the glow, which starts at
    // alpha 0 and so cannot be seen until then.
    spButton->node().Add<PressTint>(spEffect->GetSprite(), spEffect->GetColor(), Color::WHITE, 0.f);
    SetDepth(0);
}

int GameMenuButton::SetDepth(int depth) {
    return ChainDepth(depth, spButtonBg, spFrames, spButton, spEffect);
}

void GameMenuButton::SetHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(spButton->node(), enabled);
}

void GameMenuButton::OnClickOpen() {
    // With an empty action a tap does nothing, and plays no sound either.
    if (!onOpen) return;
    PlaySe(SeType::SELECT_2);
    onOpen();
}

}  // namespace luminar
