/*
 * Builds the panel on which a password is typed and hands the text to the owner's callback when
 * the button is tapped. Init creates the widgets, fills the field with the stored password option
 * and sets the depths last, when every widget in the chain exists. The text lives in the input
 * object alone; nothing here checks or stores it.
 */
#include "online/lobby/password/LobbyPasswordInputViewer.h"

#include "base/Text.h"
#include "core/Constants.h"
#include "core/remote/ServerSwitchData.h"
#include "title/data/OptionData.h"

namespace luminar {
namespace {

constexpr SpriteParam SP_BG{.name = "lobby_message_field", .type = SpriteType::SLICED, .width = 600, .height = 350};
constexpr SpriteParam SP_FRAME{
    .name = "common_frame_deco", .type = SpriteType::SLICED, .pos = {0, -2, 0}, .width = 600, .height = 350};
constexpr LabelParam LABEL_MSG_PARAM{.pos = {0, 110, 0},
                                     .size = 32,
                                     .width = 500,
                                     .height = 70,
                                     .color = Constants::COLOR_MSG_FIELD_TEXT,
                                     .effect = LabelEffect::NONE};
constexpr LabelParam LABEL_INPUT_PARAM{.spacingY = 0, .maxLineCount = 1};
constexpr int INPUT_WIDTH = 300;
constexpr int INPUT_HEIGHT = 35;
constexpr Vec3 INPUT_POS{0, 30, 0};
constexpr Vec3 BUTTON_INPUT_POS{0, -60, 0};
constexpr Vec3 LIFE_VIEWER_POS{0, -141, 0};

// Read when Init builds the label, so a later change of the switch does not alter the text on the
// screen.
std::string_view Prompt() {
    return ServerSwitchData::instance().GetBool(ServerSwitchData::SwitchKey::CHAT)
               ? "入力した合言葉でマッチングします。\n合言葉を入力して下さい。"
               : "合言葉を入力して下さい。";
}

}  // namespace

void LobbyPasswordInputViewer::Init(Callback<std::string> onFinish) {
    onInputFinish = std::move(onFinish);
    spBg = CommonNGUISprite::Create(this, SP_BG);
    spFrame = CommonNGUISprite::Create(this, SP_FRAME);
    viewerLife = LifeViewer2::Create(this, LifeViewer2::Type::FRAME).At(LIFE_VIEWER_POS);
    labelMsg = CommonNGUILabel::Create(this, LABEL_MSG_PARAM, Prompt());

    // Goes through the member when it runs, as the input object does not exist yet when this
    // action is handed to its Create. Two lines "ab" and "cd" become "abcd".
    const auto keepToOneLine = [this](const std::string& text) { inputObject->SetValue(ReplaceAll(text, "\n", "")); };
    inputObject = InputObject::Create(this, INPUT_WIDTH, INPUT_HEIGHT, LABEL_INPUT_PARAM, Bind(this, keepToOneLine))
                      .At(INPUT_POS);
    inputObject->SetValue(OptionData::instance().GetOptionParam(OptionData::OptionType::PASSWORD));

    buttonInput = CommonNGUIButton::Create(this, TextIndex::DECIDE, SeType::SELECT_2, BUTTON_INPUT_POS,
                                           Bind(this, &LobbyPasswordInputViewer::OnClickInput));
    buttonInput->SetContinuClick(true);
    SetDepth(0);
}

void LobbyPasswordInputViewer::OnClickInput() {
    onInputFinish(inputValue());
}

int LobbyPasswordInputViewer::SetDepth(int depth) {
    // The plate and its frame come before the widgets that lie on them; a new widget must be added
    // here to get its depth with the others.
    return ChainDepth(depth, spBg, spFrame, viewerLife, inputObject, buttonInput, labelMsg);
}

}  // namespace luminar
