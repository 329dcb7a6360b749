/*
 * Puts a one-line text input on a stretched plate and hands submitted lines to the callback given
 * to `Init`. `SetAvailable` builds on `SetHitEnable`, which in turn uses `Clear`, so each step
 * adds to the one below it. `Init` must come first, since the other methods reach straight into
 * the parts it creates.
 */
#include "matchview/chat/ChatField.h"

#include "online/session/PhotonChatManager.h"
#include "ui/widgets/CommonNGUISprite.h"
#include "ui/widgets/InputObject.h"

namespace luminar {
namespace {

constexpr Color PLACEHOLDER_COLOR = Color::FromBytes(140, 70, 0);
constexpr Color SP_INPUT_BG_OPEN_COLOR = Color::FromBytes(90, 45, 0);
constexpr Color SP_INPUT_BG_CLOSE_COLOR = SP_INPUT_BG_OPEN_COLOR * Color::GREY;
constexpr int PLATE_MARGIN_X = 10;
constexpr int PLATE_MARGIN_Y = 12;
/// Up over the rims of the stamp board's windows.
constexpr Vec3 PLATE_POS{0, 2, 0};
/// Ten full-width characters fit the narrowest field.
constexpr int TEXT_SIZE = 24;

}  // namespace

void ChatField::Init(int width, int height, float textX, Callback<const std::string&> onSubmit) {
    const LabelParam text{.text = "キーボード",
                          .pivot = Pivot::LEFT,
                          .pos = {textX, 0, 0},
                          .size = TEXT_SIZE,
                          .color = PLACEHOLDER_COLOR,
                          .effect = LabelEffect::NONE};
    objInput = InputObject::Create(this, width, height, text, Bind(this, [this, onSubmit](const std::string& line) {
                                       // The flag is read at each submission, so the owner may set
                                       // it after `Init`. The field is emptied before the callback
                                       // runs, so whatever the callback writes into it stays.
                                       if (!keepsSubmittedLine) Clear();
                                       onSubmit(line);
                                   }));
    objInput->SetParam({.characterLimit = PhotonChatManager::SEND_MESSAGE_CHAR_LIMIT});
    objInput->seType = SeType::NONE;
    // A field is let go before its text is submitted, so a line is emptied after its submission, never as it goes.
    objInput->onSelect = Bind(this, [this](bool selected) {
        if (selected) Clear();
    });
    spInputBg = CommonNGUISprite::Create(this, {.name = "fade",
                                                .type = SpriteType::SLICED,
                                                .pos = PLATE_POS,
                                                .width = width + PLATE_MARGIN_X,
                                                .height = height + PLATE_MARGIN_Y,
                                                .color = SP_INPUT_BG_OPEN_COLOR});
}

int ChatField::SetDepth(int depth) {
    // The plate takes the first depth and the input starts from what the plate returns, which
    // keeps the text above it.
    return objInput->SetDepth(spInputBg->SetDepth(depth));
}

void ChatField::SetTypingColor(Color color) {
    objInput->SetParam({.activeTextColor = color});
}

void ChatField::Clear() {
    objInput->SetValue("");
}

void ChatField::SetHitEnable(bool enabled) {
    objInput->SetHitEnable(enabled);
    // Switching on leaves the text alone; only switching off goes on to deselect and empty the
    // field.
    if (enabled) return;
    objInput->uiInput->SetSelected(false);
    Clear();
}

void ChatField::SetAvailable(bool available) {
    SetHitEnable(available);
    // Must follow `SetHitEnable`, which empties the field when switching off and would wipe the
    // notice. When switching on, the empty text is what removes an earlier notice.
    objInput->SetValue(available ? "" : "入力できません");
    spInputBg->SetColor(available ? SP_INPUT_BG_OPEN_COLOR : SP_INPUT_BG_CLOSE_COLOR);
}

}  // namespace luminar
