#include "title/stage/TitleCamera.h"

#include "platform/input/HitBox.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

namespace luminar {

namespace {

constexpr float TOUCH_DISTANCE = 100;

}  // namespace

void TitleCamera::Start() {
    baseFOV = BASE_FOV;
    BaseCamera::Start();
}

/// Only what the title's models listen for: none follows a drag or the end of a press, so any release ends the press.
void TitleCamera::Step() {
    if (!Input::PointerIsDown() && !Input::PointerWentUp()) return;
    const std::optional<RayHit> hit = CastPointer(*cam, TOUCH_DISTANCE);
    const Ref<TitleCameraEventListner> listener = hit ? hit->node->Get<TitleCameraEventListner>() : nullptr;

    if (Input::PointerWentDown()) {
        downHit = listener;
        if (listener) listener->onDown();
    }
    if (!downHit) return;

    const bool onPressed = listener == downHit;
    if (Input::PointerWentUp()) {
        downHit = nullptr;
        hoverFlg = false;
        if (!onPressed) return;
        listener->onClickBoardTab(hit->point);
        listener->onUp();
    } else if (std::exchange(hoverFlg, onPressed) != onPressed) {
        downHit->onHover(onPressed);
    }
}

}  // namespace luminar
