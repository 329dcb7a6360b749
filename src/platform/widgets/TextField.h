#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

class Label;
class TextureWidget;
struct InputEvent;

/// One line of text that the player edits, shown in a `Label`. A click on its node's `HitBox` selects it. Enter submits
/// it; so does a touch elsewhere after the text was changed, as closing a phone's keyboard would. Typing, erasing and the
/// caret go by clusters, what a reader sees as one character, so that no edit leaves half an emoji or a lone mark.
class TextField final : public Component {
public:
    enum class Validation { NONE, INTEGER, FLOAT, ALPHANUMERIC, USER_NAME, NAME };

    /// The field that takes the keyboard, or null.
    static TextField* Selected();

    /// The label's present text becomes the placeholder, and its colour that of a field at rest.
    void SetLabel(Label& label);

    const std::string& value() const { return text; }
    /// Cut to the limit between clusters, but not validated.
    void SetValue(std::string_view value);

    /// Shown while the field is empty and not selected.
    const std::string& placeholder() const { return hint; }
    void SetPlaceholder(std::string_view placeholder);

    void SetSelected(bool selected);
    void Submit();
    /// What a touch elsewhere does.
    void Dismiss();

    /// In UTF-16 units; 0 for none.
    int characterLimit = 0;
    Validation validation = Validation::NONE;
    /// Shows stars in place of the characters.
    bool password = false;
    /// The text's colour while the field is selected.
    Color activeColor;

    Action onSubmit;
    Action onChange;
    Callback<bool> onSelect;

private:
    void Step() override;
    void OnDeactivate() override;
    void Handle(const InputEvent& event);
    void Insert(std::string_view typed);
    void Edit(const std::u32string& characters, int newCaret);
    bool Admits(char32_t character, int position, const std::u32string& present) const;
    void Refresh();
    void PlaceCaret(int index);

    Ref<Label> label;
    Ref<TextureWidget> caretMark;
    Color restingColor;
    std::string text;
    std::string hint;
    std::string composition;
    /// In characters, and never inside a cluster.
    int caret = 0;
    bool edited = false;
};

}  // namespace luminar
