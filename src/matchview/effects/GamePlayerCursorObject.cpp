/*
 * Fades a cursor frame in and out; it starts inactive, and each routine lasts as long as its fade.
 */
#include "matchview/effects/GamePlayerCursorObject.h"

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

void GamePlayerCursorObject::Init(std::string_view atlas) {
    spCursor = CommonNGUISprite::Create(this, {.atlas = atlas, .name = "facebord_frame"});
    SetActive(false);
}

int GamePlayerCursorObject::SetDepth(int depth) {
    return spCursor->SetDepth(depth);
}

Routine GamePlayerCursorObject::Show(float time) {
    SetActive(true);
    spCursor->Fade(0, 1, time);
    co_await Seconds(time);
}

Routine GamePlayerCursorObject::Hide(float time) {
    // Only the sprite fades: the view itself is not made inactive again here.
    spCursor->Fade(0, time);
    co_await Seconds(time);
}

}  // namespace luminar
