/*
 * Stacks seven sprites into one window background and passes size, depth, alpha and fades on to
 * them. Init must come first, since the other methods use the sprites it makes.
 */
#include "ui/dialogs/DialogWindow.h"

namespace luminar {

namespace {

/// How much larger than the base the field and its texture are.
constexpr int SP_INFO_ADJUST_SIZE = 22;
constexpr int SP_INFO_ADD_ADJUST_SIZE = 20;

}  // namespace

void DialogWindow::Init() {
    using enum SpriteType;
    spBg = CommonNGUISprite::Create(this, {.name = "window_base", .type = SLICED});
    spBgMulti =
        CommonNGUISprite::Create(this, {.atlas = "UIMulti", .name = "window_base_multiply_alpha", .type = SLICED});
    spInfo = CommonNGUISprite::Create(this, {.name = "window_info_field", .type = SLICED});
    spDeco = CommonNGUISprite::Create(this, {.name = "window_center_deco"});
    spInfoAddMask = CommonNGUISprite::Create(
        this, {.atlas = "UIMask", .name = "window_texture_mask", .type = SLICED, .pos = {0, 0, 1}});
    spInfoAdd = CommonNGUISprite::Create(
        this, {.atlas = "UIAdd", .name = "window_texture_add", .type = TILED, .pos = {0, 0, 2}});
    spBevel = CommonNGUISprite::Create(this, {.name = "window_bevel", .type = SLICED});
}

void DialogWindow::SetSize(int width, int height) {
    // The margin is added once to each dimension, not per side: at 600 by 400 the field and its
    // mask become 622 by 422 and the tiled texture 620 by 420. spDeco is not resized with the
    // window.
    const auto resize = [=](int margin, auto&... sprites) {
        (sprites->SetImageSize(width + margin, height + margin), ...);
    };
    resize(0, spBg, spBgMulti, spBevel);
    resize(SP_INFO_ADJUST_SIZE, spInfo, spInfoAddMask);
    resize(SP_INFO_ADD_ADJUST_SIZE, spInfoAdd);
}

int DialogWindow::SetDepth(int depth) {
    return ChainDepth(depth, spBg, spBgMulti, spInfo, spDeco, spInfoAddMask, spInfoAdd, spBevel);
}

void DialogWindow::SetAlpha(float alpha) {
    // spInfoAddMask is left out here and in Fade, so it keeps its own alpha while the other six
    // change.
    SetAlphaAll(alpha, spBg, spBgMulti, spInfo, spDeco, spInfoAdd, spBevel);
}

void DialogWindow::Fade(float alpha, float time) {
    FadeAll(alpha, time, spBg, spBgMulti, spInfo, spDeco, spInfoAdd, spBevel);
}

}  // namespace luminar
