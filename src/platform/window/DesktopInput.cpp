/*
 * SDL's events enter through `Handle` and leave as posts to `Input`, with mouse positions
 * converted to the logical screen. The last pointer position is kept because wheel events are
 * posted with it. `composing` links the parts: `PostText` sets it, `HandleKey` stays silent while
 * it holds, and `FollowTextField` clears it when text input is switched on or off. The window's
 * loop calls `FollowTextField` after each step, when the selected field may have changed.
 */
#include "platform/window/DesktopInput.h"

#include <SDL.h>

#include "base/OrderedMap.h"
#include "platform/Application.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextField.h"
#include "platform/window/Display.h"

namespace luminar {
namespace {

using Kind = InputEvent::Kind;
using Key = InputEvent::Key;

const OrderedMap<SDL_Keycode, Key> EDITING_KEYS = {
    {SDLK_RETURN, Key::ENTER},  {SDLK_KP_ENTER, Key::ENTER}, {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_DELETE, Key::DELETE}, {SDLK_LEFT, Key::LEFT},      {SDLK_RIGHT, Key::RIGHT},
    {SDLK_HOME, Key::HOME},     {SDLK_END, Key::END},
};

/// About half the height of a text field, in the desktop's points.
constexpr int FIELD_REACH = 16;

/// Takes over a text that SDL has allocated.
std::string Adopt(char* text) {
    // The returned string is copied before this owner frees the text. For null the deleter is not
    // called.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
}

}  // namespace

DesktopInput::DesktopInput(const Display& display) : display(display) {
    // Lets the click that gives the window focus count as a press in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive as `SDL_TEXTEDITING_EXT`, whose text is allocated and must be
    // freed by the receiver.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
    case SDL_MOUSEMOTION:
        pointer = display.ToScreen({event.motion.x, event.motion.y});
        return Input::Post({.kind = Kind::POINTER_MOVE, .position = pointer});
    case SDL_MOUSEWHEEL: return Input::Post({.kind = Kind::WHEEL, .position = pointer, .wheel = event.wheel.preciseY});
    case SDL_KEYDOWN: return HandleKey(event.key);
    case SDL_TEXTINPUT: return PostText(Kind::TEXT, event.text.text);
    case SDL_TEXTEDITING: return PostText(Kind::COMPOSITION, event.edit.text);
    case SDL_TEXTEDITING_EXT: return PostText(Kind::COMPOSITION, Adopt(event.editExt.text));
    case SDL_DROPFILE: return Device::OfferImage(Adopt(event.drop.file));
    // Dropped text is not used, but SDL leaves it to the receiver to free.
    case SDL_DROPTEXT: return SDL_free(event.drop.file);
    default: return;
    }
}

void DesktopInput::HandleButton(const SDL_MouseButtonEvent& button) {
    const bool down = button.state == SDL_PRESSED;
    // Besides repeats, this passes over the release of a press that was refused below, since
    // `pressed` was never set for it.
    if (button.button != SDL_BUTTON_LEFT || down == pressed) return;
    pointer = display.ToScreen({button.x, button.y});
    const bool onScreen = Rect{{0, 0}, {Screen::Width(), Screen::Height()}}.Contains(pointer);
    // Only a press must be on the screen. A drag that ends in the bars beside the picture still
    // posts its `POINTER_UP`, so no press is left hanging.
    if (down && !onScreen) return;
    pressed = down;
    Input::Post({.kind = down ? Kind::POINTER_DOWN : Kind::POINTER_UP, .position = pointer});
}

void DesktopInput::HandleKey(const SDL_KeyboardEvent& key) const {
    // Enter or Backspace now edits the composition and must not reach the text field as well.
    if (composing) return;
    if (key.keysym.sym == SDLK_ESCAPE && !key.repeat) {
        Input::Post({.kind = Kind::BACK});
    } else if (IsPaste(key.keysym) && TextField::Selected()) {
        Input::Post({.kind = Kind::TEXT, .text = Adopt(SDL_GetClipboardText())});
    } else if (const Key* editingKey = EDITING_KEYS.Find(key.keysym.sym)) {
        Input::Post({.kind = Kind::KEY, .key = *editingKey});
    }
}

void DesktopInput::PostText(Kind kind, std::string text) {
    // Committed text ends the composition, and so does an empty one, which is what cancelling
    // leaves.
    composing = kind == Kind::COMPOSITION && !text.empty();
    Input::Post({.kind = kind, .text = std::move(text)});
}

void DesktopInput::FollowTextField() {
    const TextField* field = TextField::Selected();
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    // A composition cut short by the switch may send no closing event, and `HandleKey` would then
    // go on ignoring keys.
    composing = false;
    if (!field) return SDL_StopTextInput();

    const glm::ivec2 at = display.ToWindow(Canvas::ToScreen(field->node().WorldPosition()));
    // A strip one point wide around the field's position: for y = 200 it runs from 184 to 216.
    const SDL_Rect area{at.x, at.y - FIELD_REACH, 1, 2 * FIELD_REACH};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace luminar
