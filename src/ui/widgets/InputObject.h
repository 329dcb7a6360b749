#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/TextField.h"
#include "ui/sound/SoundTypes.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The settings of a text field that are to change; the fields must be named in this order.
struct InputParam {
    enum class InputType { STANDARD, AUTO_CORRECT, PASSWORD };
    /// A desktop has one keyboard: the number pad lets digits through only, and the others change nothing.
    enum class KeyboardType { DEFAULT, ASCII_CAPABLE, NUMBERS_AND_PUNCTUATION, URL, NUMBER_PAD };

    Given<int> characterLimit;
    Given<InputType> inputType;
    Given<KeyboardType> keyboardType;
    Given<TextField::Validation> validation;
    Given<Color> activeTextColor;
    /// The preference that keeps the text from one submission to the next run.
    Given<std::string_view> savedAs;
};

/// A framed field for one line of text, of 8 characters unless it is told otherwise.
class InputObject final : public View<InputObject> {
public:
    using OnText = Callback<const std::string&>;

    /// The frame lies a little outside the text area. The label's text becomes the `defaultText`.
    void Init(int textWidth, int textHeight, const LabelParam& labelInputParam = {}, OnText onFinish = {});
    void SetInputDefaultParam();
    void SetParam(const InputParam& param);
    /// A text among the settings becomes the field's value.
    void SetTextParam(const LabelParam& param);

    const std::string& value() const { return uiInput->value(); }
    void SetValue(std::string_view text) { uiInput->SetValue(text); }
    /// Shown while the field is empty.
    const std::string& defaultText() const { return uiInput->placeholder(); }
    void SetDefaultText(std::string_view text) { uiInput->SetPlaceholder(text); }

    /// For a field on parchment: brown ink on a white strip.
    void SetDialogStyle();
    /// The frame keeps its size.
    void SetImageBg(std::string_view spName) { spBg->SwapImage(spName); }
    int SetDepth(int depth) override { return ChainDepth(depth, spBg, labelInput); }
    void SetAlpha(float alpha) { SetAlphaAll(alpha, spBg, labelInput); }
    void Fade(float alpha, float time) { FadeAll(alpha, time, spBg, labelInput); }

    void SetHitEnable(bool enabled);
    /// Replaces what a submission calls; with nothing, the field takes no touches.
    void SetHitAction(OnText onFinish);
    /// Whether the field is pressed, or a press on it began within the last second.
    bool CheckPress() const;

    Ref<TextField> uiInput;
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUILabel> labelInput;
    Callback<bool> onSelect;
    /// Played on submission.
    SeType seType = SeType::SELECT_2;

private:
    void OnSubmit();
    void OnPress(bool pressed);

    OnText onInputFinish;
    std::string savedAs;
    bool pressFlag = false;
    std::optional<double> pressTime;
};

}  // namespace luminar
