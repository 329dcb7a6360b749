/*
 * Creates, in a debug build, a translucent sprite as wide as the canvas to stand where a banner
 * would be.
 */
#include "debug/DebugAdObject.h"

#include "core/util/ReversiUtil.h"
#include "platform/Application.h"
#include "platform/widgets/Canvas.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

// Would lower the bar by 40 to clear a status bar; it has no effect while `ViewStatusBar` returns
// false.
constexpr Vec3 SB_ADD_POS{0, -40, 0};
constexpr int SP_HEIGHT = 100;
constexpr float SP_ALPHA = 0.75f;
// A very high depth, meant to put the bar in front of the other sprites.
constexpr int SP_DEPTH = 999999;

}  // namespace

DebugAdObject* DebugAdObject::CreateObject(NodeOf parent) {
    // Callers must be ready for null, as a release build gets no bar.
    if (!Application::IsDebugBuild()) return nullptr;
    auto& bar = parent->CreateChildWith<DebugAdObject>("DebugAdObject");
    bar.Init();
    return &bar;
}

void DebugAdObject::Init() {
    CommonNGUISprite::Create(this, {.name = "fade",
                                    .type = SpriteType::SLICED,
                                    .pivot = Pivot::TOP,
                                    .pos = ReversiUtil::ViewStatusBar() ? SB_ADD_POS : Vec3{0, 0, 0},
                                    .width = Canvas::Width(),
                                    .height = SP_HEIGHT,
                                    .alpha = SP_ALPHA,
                                    .depth = SP_DEPTH});
}

}  // namespace luminar
