/*
 * Joins a frame, a label and a platform TextField into a one-piece input field, and can keep its
 * text in the preferences. Init builds the parts and connects the field's events; the setters for
 * parameters rely on it having run. On submit the text is stored first and then handed to the
 * callback. Presses are timed separately, so that CheckPress can still report one shortly after it
 * began.
 */
#include "ui/widgets/InputObject.h"

#include "core/Constants.h"
#include "core/util/ReversiUtil.h"
#include "platform/Clock.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/TouchListener.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr int DEFAULT_INPUT_LIMIT_MAX = 8;
constexpr int DEFAULT_FRAME_WIDTH = 15;
constexpr int DEFAULT_FRAME_HEIGHT = 20;
// Counted from the start of a press, not from its release.
constexpr double PRESS_MEMORY_TIME = 1;

}  // namespace

void InputObject::Init(int textWidth, int textHeight, const LabelParam& labelInputParam, OnText onFinish) {
    onInputFinish = std::move(onFinish);
    spBg = CommonNGUISprite::Create(this, {.name = "input_field_frame",
                                           .type = SpriteType::SLICED,
                                           .width = textWidth + DEFAULT_FRAME_WIDTH,
                                           .height = textHeight + DEFAULT_FRAME_HEIGHT});
    labelInput = CommonNGUILabel::Create(this, labelInputParam);
    // After the caller's settings, so that these sizes win over any in `labelInputParam`.
    labelInput->SetParam({.width = textWidth, .height = textHeight});

    MakeTouchable({textWidth, textHeight});
    uiInput = node().Add<TextField>();
    uiInput->SetLabel(labelInput->textLabel);
    uiInput->onSubmit = Bind(this, &InputObject::OnSubmit);
    // Looks up the member when the event comes, so a handler set after Init is called too.
    uiInput->onSelect = Bind(this, [this](bool selected) { onSelect(selected); });
    TouchListener::Of(node()).onPress += Bind(this, &InputObject::OnPress);
    SetInputDefaultParam();
    SetDepth(0);
}

void InputObject::SetInputDefaultParam() {
    SetParam({.characterLimit = DEFAULT_INPUT_LIMIT_MAX,
              .inputType = InputParam::InputType::STANDARD,
              .activeTextColor = Color::WHITE});
}

void InputObject::SetParam(const InputParam& param) {
    param.characterLimit.CopyTo(uiInput->characterLimit);
    param.activeTextColor.CopyTo(uiInput->activeColor);
    if (param.inputType) uiInput->password = *param.inputType == InputParam::InputType::PASSWORD;
    if (param.keyboardType && *param.keyboardType == InputParam::KeyboardType::NUMBER_PAD) {
        // Only a default for the number pad: a validation given in the same call replaces it
        // below.
        uiInput->validation = TextField::Validation::INTEGER;
    }
    param.validation.CopyTo(uiInput->validation);
    param.savedAs.CopyTo(savedAs);
    // Runs after the limit and the validation are set. With nothing stored, the field keeps its
    // text.
    if (param.savedAs && Preferences::Has(savedAs)) SetValue(Preferences::GetString(savedAs));
}

void InputObject::SetTextParam(const LabelParam& param) {
    labelInput->SetParam(param);
    if (param.color) {
        // The field takes its resting colour, and its placeholder with it, from the label.
        labelInput->SetText(defaultText());
        uiInput->SetLabel(labelInput->textLabel);
    }
    // Last, because the step above may have put the default text into the label.
    if (param.text) SetValue(*param.text);
}

void InputObject::SetDialogStyle() {
    // The field's usual white text would not read on the white strip.
    constexpr Color INK = Constants::COLOR_COMMON_DIALOG_TEXT;
    SetImageBg("window_input_field");
    SetTextParam({.color = INK, .effect = LabelEffect::NONE, .spacingY = 0, .maxLineCount = 1});
    // The field has a colour of its own while it is being edited, so the label's colour alone is
    // not enough.
    SetParam({.activeTextColor = INK});
}

void InputObject::SetHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(node(), enabled);
}

void InputObject::SetHitAction(OnText onFinish) {
    onInputFinish = std::move(onFinish);
    // An empty action turns touch off; setting a real one later does not turn it on again.
    if (!onInputFinish) SetHitEnable(false);
}

bool InputObject::CheckPress() const {
    // True while held, and until 1 after the press began: pressed at 10 and released at 10.2, it
    // holds until 11; released at 13, it ends at once.
    return pressFlag || (pressTime && Clock::GameTime() - *pressTime < PRESS_MEMORY_TIME);
}

void InputObject::OnSubmit() {
    // Before the test for a callback, so the text is stored even when there is none.
    if (!savedAs.empty()) Preferences::SetString(savedAs, value());
    if (!onInputFinish) return;
    PlaySe(seType);
    // A copy, because the callback may well write to the field.
    onInputFinish(std::string(value()));
}

void InputObject::OnPress(bool pressed) {
    // Only the change from released to pressed sets the time; repeated press events do not extend
    // it.
    if (pressed && !pressFlag) pressTime = Clock::GameTime();
    pressFlag = pressed;
}

}  // namespace luminar
