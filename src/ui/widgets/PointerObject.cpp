/*
 * Draws a dot as two sprites, a plain one and a highlighted one that is faded in over it.
 * `activeFlg` decides both whether the second is seen and whether the dot can be clicked.
 */
#include "ui/widgets/PointerObject.h"

#include "core/util/ReversiUtil.h"

namespace luminar {

namespace {

constexpr Vec2 SIZE{32, 32};

}  // namespace

void PointerObject::Init(int dotIndex, std::string_view atlasName, Callback<int> action) {
    index = dotIndex;
    onClick = std::move(action);
    spPoint = CommonNGUISprite::Create(this, {.atlas = atlasName, .name = "boll_b"});
    spPointActive = CommonNGUISprite::Create(this, {.atlas = atlasName, .name = "boll_r", .alpha = 0});
    // `index` is read at the click, so a later change to it reaches the callback.
    MakeTouchable(SIZE, Bind(this, [this] { onClick(index); }));
    SetDepth(0);
}

void PointerObject::SetClickAction(Callback<int> action) {
    onClick = std::move(action);
    SetClickActionEnable(static_cast<bool>(onClick));
}

void PointerObject::SetClickActionEnable(bool enabled) {
    // A highlighted dot stays closed to clicks even when `enabled` is true.
    ReversiUtil::SetHitEnable(node(), enabled && !activeFlg);
}

void PointerObject::SetActive(bool highlighted, bool tweenFlg) {
    if (activeFlg == highlighted) return;
    activeFlg = highlighted;
    const float alpha = highlighted ? 1 : 0;
    if (tweenFlg) {
        spPointActive->Fade(alpha, FADE_TIME);
    } else {
        spPointActive->SetAlpha(alpha);
    }
    SetClickActionEnable(!highlighted);
}

void PointerObject::SetAlpha(float alpha, bool changeActiveFlg) {
    spPoint->SetAlpha(alpha);
    if (changeActiveFlg) spPointActive->SetAlpha(alpha);
}

Routine PointerObject::Show(float time) {
    // The overload with one argument switches the node, not the highlight. `activeFlg` outlasts a
    // `Hide`, so the highlight returns here.
    SetActive(true);
    spPoint->Fade(0, 1, time);
    spPointActive->Fade(0, activeFlg ? 1 : 0, time);
    co_await Seconds(time);
}

Routine PointerObject::Hide(float time) {
    FadeAll(0, time, spPoint, spPointActive);
    co_await Seconds(time);
    SetActive(false);
}

}  // namespace luminar
