/*
 * Wraps a platform Label in a node that can be set up from a sparse LabelParam. A new label gets
 * the defaults through Init, and Create then lays the caller's settings over them with SetParam,
 * which leaves alone whatever was not given. Text, colour and depth live in the Label itself, so
 * there is no second copy to keep in step.
 */
#include "ui/widgets/CommonNGUILabel.h"

#include "base/Text.h"
#include "platform/scene/Template.h"

namespace luminar {

namespace {

constexpr LabelParam DEFAULT_PARAM{.text = "",
                                   .pivot = Pivot::CENTER,
                                   .pos = {0, 0, 0},
                                   .size = CommonNGUILabel::DEFAULT_SIZE,
                                   .width = 200,
                                   .height = 35,
                                   .color = Color::WHITE,
                                   .effect = LabelEffect::OUTLINE,
                                   .effectColor = Color::BLACK,
                                   .font = LabelFont::PROPORTIONAL,
                                   .spacingX = 0,
                                   .spacingY = CommonNGUILabel::DEFAULT_SPACING_Y,
                                   .depth = 0,
                                   .colliderAutoAdjust = false};

// The Label is added first, because CommonNGUILabel holds a reference to it.
const Template PREFAB("Prefabs/Common/CommonNGUILabel",
                      [](Node& node) { node.Add<CommonNGUILabel>(node.Add<Label>()).Init(); });

}  // namespace

CommonNGUILabel& CommonNGUILabel::CreateObject(NodeOf parent, bool active) {
    return *PREFAB.Instantiate(&*parent, active).Get<CommonNGUILabel>();
}

CommonNGUILabel& CommonNGUILabel::Create(NodeOf parent, const LabelParam& param) {
    CommonNGUILabel& label = CreateObject(parent);
    label.SetParam(param);
    return label;
}

CommonNGUILabel& CommonNGUILabel::Create(NodeOf parent, const LabelParam& param, std::string_view text) {
    CommonNGUILabel& label = Create(parent, param);
    // Comes after the settings, so `text` wins over a text in `param`.
    label.SetText(text);
    return label;
}

void CommonNGUILabel::Init() {
    SetParam(DEFAULT_PARAM);
}

void CommonNGUILabel::SetParam(const LabelParam& param) {
    param.text.CopyTo(textLabel.text);
    param.pivot.CopyTo(textLabel.pivot);
    param.size.CopyTo(textLabel.fontSize);
    param.color.CopyTo(textLabel.color);
    param.effect.CopyTo(textLabel.effect);
    param.effectColor.CopyTo(textLabel.effectColor);
    param.font.CopyTo(textLabel.font);
    param.spacingX.CopyTo(textLabel.spacingX);
    param.spacingY.CopyTo(textLabel.spacingY);
    param.maxLineCount.CopyTo(textLabel.maxLines);
    param.depth.CopyTo(textLabel.depth);
    if (param.pos) SetPosition(*param.pos);
    // Tests whether the setting was given, not its value: a given false is passed on too.
    if (param.colliderAutoAdjust) textLabel.SetHitBoxFollows(*param.colliderAutoAdjust);
    // A side that is not given keeps its present length: width 440 alone turns 200 by 35 into 440
    // by 35.
    textLabel.SetSize(param.width.value_or(textLabel.width()), param.height.value_or(textLabel.height()));
}

int CommonNGUILabel::GetStringWidth() const {
    // Counts each character as one font size wide and leaves out spacingX: three characters at
    // size 32 give 96.
    return textLabel.fontSize * TextLength(textLabel.text);
}

int CommonNGUILabel::SetDepth(int depth) {
    textLabel.depth = depth;
    // The next free depth, so that calls can be chained from one widget to the next.
    return depth + 1;
}

void CommonNGUILabel::SetAlpha(float alpha) {
    textLabel.color.a = alpha;
    MyTween::Clear(this);
}

MyTween* CommonNGUILabel::Fade(float alpha, float duration, float delay) {
    // Callers must test the result before they chain a step, and cannot count on a follow-up for
    // an inactive label.
    return active() ? &MyTween::Add(this, duration, delay).FadeUIWidget(alpha) : nullptr;
}

}  // namespace luminar
