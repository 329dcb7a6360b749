/*
 * Edits one line of text from the frame's input events and shows it in a label. A single shared
 * `Selection` names the field that has the keyboard; `Step` passes events to `Handle` only while
 * this is that field, then refreshes the label and the blinking caret. Typing goes through
 * `Insert`, erasing directly to `Edit`, and both end in `Edit`, which stores the text and tells
 * `onChange`. The text is kept as UTF-8 but decoded for each edit, because the caret counts
 * characters, while the limit counts UTF-16 units.
 */
#include "platform/widgets/TextField.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/text/ShapedText.h"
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

/// The last cluster bound before `index`, or the start.
int BoundBefore(const std::vector<std::size_t>& bounds, int index) {
    // With bounds 0, 1, 3 and 4, index 3 gives 1: a bound at the index itself does not count.
    const auto after = std::ranges::lower_bound(bounds, static_cast<std::size_t>(index));
    return after == bounds.begin() ? 0 : static_cast<int>(*std::prev(after));
}

/// The first cluster bound at `index` or after it, or the end.
int BoundFrom(const std::vector<std::size_t>& bounds, int index) {
    // With bounds 0, 1 and 3, index 2 gives 3. There must be at least one bound, since an index
    // past the end falls back on the last.
    const auto found = std::ranges::lower_bound(bounds, static_cast<std::size_t>(index));
    return static_cast<int>(found == bounds.end() ? bounds.back() : *found);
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
    const std::u32string characters =
        DecodeUtf8(characterLimit > 0 ? CutBetweenClusters(value, characterLimit) : std::string(value));
    text = EncodeUtf8(characters);
    // The caret goes to the end. `onChange` is not told and `edited` is left alone, so a value set
    // by code does not by itself make `Dismiss` submit.
    caret = Count(characters);
    Refresh();
}

void TextField::SetPlaceholder(std::string_view placeholder) {
    hint = placeholder;
    Refresh();
}

void TextField::SetSelected(bool selected) {
    if (selected == (Selected() == this)) return;
    // The other field leaves first, and may submit, while the selection is still its own.
    if (selected && Selected()) Selected()->Dismiss();
    Lazy<Selection>().field = selected ? this : nullptr;
    composition.clear();
    edited = false;
    caret = Count(DecodeUtf8(text));
    if (label) {
        // Taken anew at each selection, so a colour given to the label in the meantime comes back
        // afterwards.
        if (selected) restingColor = label->color;
        Recolour(label, selected ? activeColor : restingColor);
    }
    Refresh();
    onSelect(selected);
}

void TextField::Submit() {
    // Deselecting comes first, so `onSelect(false)` is heard before `onSubmit`.
    SetSelected(false);
    onSubmit();
}

void TextField::Dismiss() {
    // `edited` must be read before `SetSelected` clears it. Text that was changed and then changed
    // back still counts as edited.
    edited ? Submit() : SetSelected(false);
}

void TextField::OnDeactivate() {
    // Switching the field off drops the selection without submitting, even after an edit.
    SetSelected(false);
}

void TextField::Step() {
    for (const InputEvent& event : Input::Events()) {
        // Asked again for each event, since an Enter among them can end the selection, and the
        // rest are then not for this field.
        if (Selected() == this && !Input::IsCaptured()) Handle(event);
    }
    if (Selected() == this) Refresh();
}

void TextField::Handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::TEXT) return Insert(event.text);
    if (event.kind == InputEvent::Kind::COMPOSITION) composition = event.text;
    // While an input method is composing, the keys are its own.
    if (event.kind != InputEvent::Kind::KEY || !composition.empty()) return;

    // Keys erase and step over whole clusters.
    std::u32string characters = DecodeUtf8(text);
    const std::vector<std::size_t> bounds = ClusterBounds(characters);
    const int before = BoundBefore(bounds, caret);
    // Starting one past the caret finds the end of the cluster that follows it. At the end of the
    // text this is the caret itself, so Delete erases nothing and Right stays put.
    const int after = BoundFrom(bounds, caret + 1);
    switch (event.key) {
    case InputEvent::Key::ENTER: Submit(); break;
    case InputEvent::Key::BACKSPACE:
        if (caret > 0) Edit(characters.erase(before, caret - before), before);
        break;
    case InputEvent::Key::DELETE: Edit(characters.erase(caret, after - caret), caret); break;
    case InputEvent::Key::LEFT: caret = before; break;
    case InputEvent::Key::RIGHT: caret = after; break;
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
    const std::u32string typedCharacters = DecodeUtf8(typed);
    const std::vector<std::size_t> bounds = ClusterBounds(typedCharacters);
    // What is typed goes in a cluster at a time, with the characters of it that the field admits; a cluster that
    // goes past the limit is left out whole, and so is the rest.
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        const int start = position;
        for (std::size_t i = bounds[k]; i < bounds[k + 1]; ++i) {
            // Each character is judged against the text with the earlier ones already in it:
            // "1.2.3" typed into an empty `FLOAT` field becomes "1.23".
            if (Admits(typedCharacters[i], position, characters)) characters.insert(position++, 1, typedCharacters[i]);
        }
        // Only admitted characters count. With a limit of 5 and 4 units present, an emoji of two
        // units makes 6 and is taken out again.
        length += TextLength(EncodeUtf8(std::u32string_view(characters).substr(start, position - start)));
        if (characterLimit > 0 && length > characterLimit) {
            characters.erase(start, position - start);
            position = start;
            break;
        }
    }
    Edit(characters, position);
}

void TextField::Edit(const std::u32string& characters, int newCaret) {
    // What was put in may have joined the cluster after it.
    caret = BoundFrom(ClusterBounds(characters), newCaret);
    // `std::exchange` returns a copy of the old text while `text` already holds the new one, so
    // this compares old with new. The caret has moved even when nothing changed.
    if (std::exchange(text, EncodeUtf8(characters)) == text) return;
    edited = true;
    onChange();
}

bool TextField::Admits(char32_t character, int position, const std::u32string& present) const {
    if (character < ' ' || character == 0x7F) return false;
    // Nothing may go in front of a leading minus: at position 0 of "-5", both a digit and a second
    // minus are refused.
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
    // The unfinished composition is put in at the caret for display only; `text` does not change
    // until the input method sends it as typed text.
    std::u32string shown = DecodeUtf8(text).insert(caret, composing);
    // One star for each character, not for each cluster, so the caret's index still fits what is
    // shown.
    if (password) shown.assign(shown.size(), '*');
    label->text = shown.empty() && !selected ? hint : EncodeUtf8(shown);

    // Comes before the blink, because the first call creates the mark. The caret stands after the
    // composed text.
    if (selected) PlaceCaret(caret + Count(composing));
    // Shown for the first 0.6 of each period: at 3.5 seconds it is on, at 3.7 off.
    if (caretMark) caretMark->SetEnabled(selected && std::fmod(Clock::RealTime() / CARET_BLINK_SECONDS, 1) < 0.6);
}

void TextField::PlaceCaret(int index) {
    if (!caretMark) {
        caretMark = label->node().CreateChildWith<TextureWidget>("Caret");
        // One white pixel, stretched to the caret's size and tinted by its colour.
        caretMark->texture = Texture::FromImage({1, 1, {255, 255, 255, 255}});
        caretMark->pivot = Pivot::TOP;
    }
    caretMark->color = activeColor;
    caretMark->depth = label->depth;
    caretMark->SetSize(CARET_WIDTH, label->FittedFontSize());
    caretMark->node().SetPosition({label->CharacterPosition(index), 0});
}

}  // namespace luminar
