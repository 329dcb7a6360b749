/*
 * Shows a whole number as bitmap font text and sizes the label to fit it. The value and the unit
 * are kept apart, and SetValue joins them into the text and works out the rectangle. It needs the
 * font for that, so the font is loaded before the value is set.
 */
#include "ui/widgets/CommonNGUINumberLabel.h"

#include <array>

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/util/ReversiUtil.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Atlas.h"

namespace luminar {

namespace {

// Indexed by NumberFont, so the names must stay in the order of that enum.
constexpr std::array FONT_TYPE_NAME{"NumberCommonSet", "NumberBlackSet", "NumberWhiteSet"};
// Indexed by NumberUnit, in the same order. The sign is text only: 7 with MINUS reads "-7", while
// GetValue still gives 7.
constexpr std::array UNIT_PATTERN{"{0}", "+{0}", "-{0}", "{0}%", "/{0}"};

const Template PREFAB("Prefabs/Common/CommonNGUINumberLabel",
                      [](Node& node) { node.Add<CommonNGUINumberLabel>(node.Add<Label>()); });

}  // namespace

CommonNGUINumberLabel& CommonNGUINumberLabel::CreateObject(NodeOf parent, bool active) {
    return *PREFAB.Instantiate(&*parent, active).Get<CommonNGUINumberLabel>();
}

CommonNGUINumberLabel& CommonNGUINumberLabel::Create(NodeOf parent, const NumberParam& param) {
    CommonNGUINumberLabel& label = CreateObject(parent);
    label.Init(param.pivot, param.value, param.font, param.unit);
    label.SetColor(param.color);
    label.SetSpacingX(param.spacingX);
    // The position comes after Init, whose SetPivot moves the label to the origin.
    return label.At(param.pos).Scaled(param.scale);
}

void CommonNGUINumberLabel::Init(Pivot pivot, int val, FontType fontType, UnitType unit) {
    unitType = unit;
    // Before SetValue, which reads the font's cell size.
    SetFontType(fontType);
    SetPivot(pivot);
    SetValue(val);
    SetDepth(0);
}

void CommonNGUINumberLabel::SetValue(int val) {
    value = val;
    numberLabel.text = Format(UNIT_PATTERN[ToInt(unitType)], value);
    // Without a font the text still changes, but the rectangle stays as it was.
    if (!numberLabel.bitmapFont) return;
    const glm::ivec2 cell = numberLabel.bitmapFont->CellSize();
    // One cell for each character, sign included: "+12" in cells of 20 by 30 gives 60 by 30.
    numberLabel.SetSize(cell.x * GetNumLength(), cell.y);
}

void CommonNGUINumberLabel::SetUnitType(UnitType unit) {
    unitType = unit;
    // Builds the text again with the new pattern, and resizes the rectangle as the sign comes or
    // goes.
    SetValue(value);
}

void CommonNGUINumberLabel::SetPivot(Pivot pivot) {
    numberLabel.pivot = pivot;
    SetPosition({0, 0, 0});
}

void CommonNGUINumberLabel::SetFontType(FontType fontType) {
    numberLabel.bitmapFont = ReversiUtil::LoadResourceFont(FONT_TYPE_NAME[ToInt(fontType)]);
}

int CommonNGUINumberLabel::SetDepth(int depth) {
    numberLabel.depth = depth;
    return depth + 1;
}

MyTween& CommonNGUINumberLabel::Fade(float startAlpha, float endAlpha, float time, float delay, Easing easing) {
    return MyTween::Add(this, time, delay).FadeUIWidget(startAlpha, endAlpha, easing);
}

}  // namespace luminar
