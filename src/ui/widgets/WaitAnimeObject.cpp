/*
 * Turns its whole node from `Init` on and fades only the sprite below it.
 */
#include "ui/widgets/WaitAnimeObject.h"

#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {

void WaitAnimeObject::Init() {
    spRing = CommonNGUISprite::Create(this, {.name = "loading"});
    LoadAnimeObject::Spin(this);
}

Routine WaitAnimeObject::Show(float time) {
    SetActive(true);
    spRing->Fade(0, 1, time);
    co_await Seconds(time);
}

Routine WaitAnimeObject::Hide(float time) {
    if (!active()) co_return;
    spRing->Fade(0, time);
    // The extra tenth of a second lets the fade end before the node goes off.
    co_await Seconds(time + 0.1f);
    SetActive(false);
}

}  // namespace luminar
