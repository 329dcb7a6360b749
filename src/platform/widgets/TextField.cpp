#include "platform/widgets/TextField.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"

namespace luminar {
namespace {

constexpr int CARET_WIDTH = 2;
constexpr double CARET_BLINK_SECONDS = 1;

struct Selection {
    Ref<TextField> field;
};

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

bool IsLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// The alpha is left to whoever fades the label.
void Recolour(Label& label, Color color) {
    label.color = color.WithAlpha(label.color.a);
}

}  // namespace

TextField* TextField::Selected() {
    return Lazy<Selection>().field.get();
}

void TextField::SetLabel(Label& shownIn) {
    label = shownIn;
    hint = shownIn.text;
    restingColor = shownIn.color;
    Refresh();
}

void TextField::SetValue(std::string_view value) {
    const std::u32string characters = DecodeUtf8(characterLimit > 0 ? CutText(value, characterLimit) : value);
    text = EncodeUtf8(characters);
    caret = Count(characters);
    Refresh();
}

void TextField::SetPlaceholder(std::string_view placeholder) {
    hint = placeholder;
    Refresh();
}

void TextField::SetSelected(bool selected) {
    if (selected == (Selected() == this)) return;
    if (selected && Selected()) Selected()->Dismiss();
    Lazy<Selection>().field = selected ? this : nullptr;
    composition.clear();
    edited = false;
    caret = Count(DecodeUtf8(text));
    if (label) {
        if (selected) restingColor = label->color;
        Recolour(label, selected ? activeColor : restingColor);
    }
    Refresh();
    onSelect(selected);
}

void TextField::Submit() {
    SetSelected(false);
    onSubmit();
}

void TextField::Dismiss() {
    edited ? Submit() : SetSelected(false);
}

void TextField::OnDeactivate() {
    SetSelected(false);
}

void TextField::Step() {
    for (const InputEvent& event : Input::Events()) {
        if (Selected() == this && !Input::IsCaptured()) Handle(event);
    }
    if (Selected() == this) Refresh();
}

void TextField::Handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::TEXT) return Insert(event.text);
    if (event.kind == InputEvent::Kind::COMPOSITION) composition = event.text;
    // While an input method is composing, the keys are its own.
    if (event.kind != InputEvent::Kind::KEY || !composition.empty()) return;

    std::u32string characters = DecodeUtf8(text);
    switch (event.key) {
    case InputEvent::Key::ENTER: Submit(); break;
    case InputEvent::Key::BACKSPACE:
        if (caret > 0) Edit(characters.erase(caret - 1, 1), caret - 1);
        break;
    case InputEvent::Key::DELETE: Edit(characters.erase(caret, 1), caret); break;
    case InputEvent::Key::LEFT: caret = std::max(caret - 1, 0); break;
    case InputEvent::Key::RIGHT: caret = std::min(caret + 1, Count(characters)); break;
    case InputEvent::Key::HOME: caret = 0; break;
    case InputEvent::Key::END: caret = Count(characters); break;
    case InputEvent::Key::NONE: break;
    }
}

void TextField::Insert(std::string_view typed) {
    composition.clear();
    std::u32string characters = DecodeUtf8(text);
    int length = TextLength(text);
    int position = caret;
    for (const char32_t character : DecodeUtf8(typed)) {
        if (!Admits(character, position, characters)) continue;
        length += character > 0xFFFF ? 2 : 1;
        if (characterLimit > 0 && length > characterLimit) break;
        characters.insert(position++, 1, character);
    }
    Edit(characters, position);
}

void TextField::Edit(const std::u32string& characters, int newCaret) {
    caret = newCaret;
    if (std::exchange(text, EncodeUtf8(characters)) == text) return;
    edited = true;
    onChange();
}

bool TextField::Admits(char32_t character, int position, const std::u32string& present) const {
    if (character < ' ' || character == 0x7F) return false;
    const bool partOfInteger =
        (IsDigit(character) || (character == '-' && position == 0)) && !(position == 0 && present.starts_with('-'));
    switch (validation) {
    case Validation::NONE: return true;
    case Validation::INTEGER: return partOfInteger;
    case Validation::FLOAT: return partOfInteger || (character == '.' && !Holds(present, U'.'));
    case Validation::ALPHANUMERIC:
    case Validation::USER_NAME: return IsDigit(character) || IsLetter(character);
    case Validation::NAME: return IsLetter(character) || character == ' ' || character == '\'';
    }
    return false;
}

void TextField::Refresh() {
    if (!label) return;
    const bool selected = Selected() == this;
    const std::u32string composing = DecodeUtf8(composition);
    std::u32string shown = DecodeUtf8(text).insert(caret, composing);
    if (password) shown.assign(shown.size(), '*');
    label->text = shown.empty() && !selected ? hint : EncodeUtf8(shown);

    if (selected) PlaceCaret(caret + Count(composing));
    if (caretMark) caretMark->SetEnabled(selected && std::fmod(Clock::RealTime() / CARET_BLINK_SECONDS, 1) < 0.6);
}

void TextField::PlaceCaret(int index) {
    if (!caretMark) {
        caretMark = label->node().CreateChildWith<TextureWidget>("Caret");
        caretMark->texture = Texture::FromImage({1, 1, {255, 255, 255, 255}});
        caretMark->pivot = Pivot::TOP;
    }
    caretMark->color = activeColor;
    caretMark->depth = label->depth;
    caretMark->SetSize(CARET_WIDTH, label->FittedFontSize());
    caretMark->node().SetPosition({label->CharacterPosition(index), 0});
}

}  // namespace luminar
