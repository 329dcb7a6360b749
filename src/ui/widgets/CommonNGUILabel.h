#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Label.h"
#include "ui/tween/MyTween.h"
#include "ui/view/Given.h"
#include "ui/view/View.h"

namespace luminar {

using LabelEffect = Label::Effect;
using LabelFont = Label::Font;

/// The settings of a label that are to change; the fields must be named in this order. It does not own its text.
///
///     constexpr LabelParam LABEL_MSG_PARAM{.text = "本当に諦めますか？", .pivot = Pivot::TOP, .pos = {0, 80, 0}};
struct LabelParam {
    Given<std::string_view> text;
    Given<Pivot> pivot;
    Given<Vec3> pos;
    /// Of the font.
    Given<int> size;
    Given<int> width;
    Given<int> height;
    Given<Color> color;
    Given<LabelEffect> effect;
    Given<Color> effectColor;
    Given<LabelFont> font;
    Given<int> spacingX;
    Given<int> spacingY;
    Given<int> maxLineCount;
    Given<int> depth;
    /// Whether the node's touch area follows the label's size.
    Given<bool> colliderAutoAdjust;
};

/// Text on a node of its own. A new label is centred, 200 by 35, and white with a black outline at size 32.
class CommonNGUILabel final : public View<CommonNGUILabel> {
public:
    using FontType = LabelFont;

    static constexpr int DEFAULT_SIZE = 32;
    static constexpr int MINI_SIZE = 24;
    static constexpr int DEFAULT_SPACING_Y = 3;

    static CommonNGUILabel& CreateObject(NodeOf parent, bool active = true);
    static CommonNGUILabel& Create(NodeOf parent, const LabelParam& param);
    static CommonNGUILabel& Create(NodeOf parent, const LabelParam& param, std::string_view text);

    explicit CommonNGUILabel(Label& textLabel) : textLabel(textLabel) {}

    /// Back to the settings of a new label, but for the number of lines.
    void Init();
    void SetParam(const LabelParam& param);

    const std::string& text() const { return textLabel.text; }
    void SetText(std::string_view text) { textLabel.text = text; }
    void SetFontType(FontType font) { textLabel.font = font; }
    /// The font size times the number of characters.
    int GetStringWidth() const;

    int SetDepth(int depth) override;

    void SetColor(Color color) { textLabel.color = color; }
    float GetAlpha() const { return textLabel.color.a; }
    /// Also stops the node's tween.
    void SetAlpha(float alpha);
    /// Does nothing to an inactive label, and returns null then.
    MyTween* Fade(float alpha, float duration, float delay = 0);

    Label& textLabel;
};

}  // namespace luminar
