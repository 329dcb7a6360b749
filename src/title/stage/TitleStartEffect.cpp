/*
 * Draws the glow as one flat square and shows or hides it only by fading its colour between black
 * and white.
 */
#include "title/stage/TitleStartEffect.h"

#include "core/util/ReversiUtil.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshView.h"
#include "ui/tween/MyTween.h"

namespace luminar {

namespace {

constexpr Vec2 TEX_SIZE{128, 128};
constexpr float TINT_TIME = 0.2f;

}  // namespace

void TitleStartEffect::Init() {
    node().Add<MeshView>(MeshBuilder::Floor(TEX_SIZE).Build(node().name),
                         ReversiUtil::LoadResourceMaterial("title_start_button_effect"));
    SetTint(Color::BLACK);
}

// Starts from the colour reached so far, which `SetTint` records at each step, so a release in
// mid-fade does not jump.
void TitleStartEffect::TintTo(Color color) {
    MyTween::Add(this, TINT_TIME)
        .TweenWith(nowColor, color, Bind(this, &TitleStartEffect::SetTint), MyTween::EaseExpoOut);
}

void TitleStartEffect::SetTint(Color color) {
    nowColor = color;
    node().Get<MeshView>()->OwnMaterial().SetColor(Material::MAIN_COLOR, color);
}

}  // namespace luminar
