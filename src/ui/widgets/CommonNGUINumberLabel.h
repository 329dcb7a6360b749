#pragma once

#include "platform/widgets/Label.h"
#include "ui/tween/MyTween.h"
#include "ui/view/View.h"

namespace luminar {

enum class NumberFont { COMMON, BLACK, WHITE };
/// "+7", "-7", "7%", "/7".
enum class NumberUnit { NONE, PLUS, MINUS, PERCENT, SLASH };

/// A number label in one line; the fields must be named in this order.
struct NumberParam {
    int value = 0;
    Pivot pivot = Pivot::CENTER;
    Vec3 pos{0, 0, 0};
    NumberFont font = NumberFont::COMMON;
    NumberUnit unit = NumberUnit::NONE;
    float scale = 1;
    Color color;
    int spacingX = 0;
};

/// A whole number in one of the bitmap fonts, with an optional sign. Its rectangle follows its digits.
class CommonNGUINumberLabel final : public View<CommonNGUINumberLabel> {
public:
    using FontType = NumberFont;
    using UnitType = NumberUnit;

    static CommonNGUINumberLabel& CreateObject(NodeOf parent, bool active = true);
    static CommonNGUINumberLabel& Create(NodeOf parent, const NumberParam& param);

    explicit CommonNGUINumberLabel(Label& numberLabel) : numberLabel(numberLabel) {}

    void Init(Pivot pivot, int val, FontType fontType = FontType::COMMON, UnitType unit = UnitType::NONE);

    int GetValue() const { return value; }
    void SetValue(int val);
    void SetUnitType(UnitType unit);
    /// The sign counts.
    int GetNumLength() const { return static_cast<int>(numberLabel.text.size()); }

    /// Also puts the label back at its parent's origin.
    void SetPivot(Pivot pivot);
    void SetFontType(FontType fontType);
    void SetSpacingX(int x) { numberLabel.spacingX = x; }
    void SetSpacingY(int y) { numberLabel.spacingY = y; }
    int SetDepth(int depth) override;

    /// Neither stops a running fade.
    void SetColor(Color color) { numberLabel.color = color; }
    void SetAlpha(float alpha) { numberLabel.color.a = alpha; }
    MyTween& Fade(float endAlpha, float time) { return Fade(numberLabel.color.a, endAlpha, time); }
    MyTween& Fade(float startAlpha, float endAlpha, float time, float delay = 0, Easing easing = MyTween::EaseLiner);

    Label& numberLabel;

private:
    UnitType unitType = UnitType::NONE;
    int value = 0;
};

}  // namespace luminar
