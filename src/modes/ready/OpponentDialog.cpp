/*
 * Builds and fills the window that presents a computer opponent, while derived classes choose the
 * heights of the rows, the opponent and what a press on the colour button does. CreateParts has to
 * come before the other methods, which use the widgets it stores. Presses on start, close and the
 * arrows go out through the public callbacks. The choice of colour is kept in GlobalData as an
 * index of 0 or 1, not in the dialog.
 */
#include "modes/ready/OpponentDialog.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "client/icons/GameUserIconObject.h"
#include "core/GlobalData.h"
#include "modes/data/ArcadeDataManager.h"
#include "modes/data/PlayStatistics.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 640;
constexpr int DIALOG_HEIGHT = 800;
constexpr Color INK = Constants::COLOR_COMMON_DIALOG_TEXT;

constexpr Vec3 ICON_POS{0, 230, 0};
constexpr float ICON_SCALE = 1.5f;
constexpr LabelParam LABEL_NAME_PARAM{.pos = {0, 100, 0}, .width = 540, .height = 35};
constexpr Vec2 NAME_DECO_POS{70, 78};
constexpr int LINE_WIDTH = 540;
constexpr float LINE_TOP_Y = 80;
constexpr float LINE_BOTTOM_Y = -180;

constexpr SpriteParam SP_BAND{.atlas = "UIMulti",
                              .name = "window_category_base_multiply",
                              .type = SpriteType::SLICED,
                              .pivot = Pivot::TOP,
                              .scale = {2, 1, 1}};
constexpr SpriteParam SP_LEVEL_TEXT{.name = "category_text_level", .pos = {-170, 50, 0}};
constexpr SpriteParam SP_STAR_TEXT{.name = "category_text_star", .pos = {-170, 0, 0}};
constexpr SpriteParam SP_OCCUPANCY_TEXT{.name = "category_text_best_occupancy_rate", .pos = {-60, 0, 0}};
// The unlit star stays in view behind its lit twin, which is inactive until ShowOpponent turns it
// on.
constexpr SpriteParam SP_STAR_BASE{.name = "window_star_off", .scale = 0.9f};
constexpr SpriteParam SP_STAR{.name = "window_star_on", .scale = 0.9f, .active = false};
constexpr float SP_STAR_OFFSET_X = 70;
constexpr NumberParam NUM_LEVEL{.value = 1, .pos = {0, 45, 0}, .scale = 0.7f, .color = INK};
constexpr NumberParam NUM_OCCUPANCY{.pos = {55, 0, 0}, .unit = NumberUnit::PERCENT, .scale = 0.7f, .color = INK};

constexpr SpriteParam SP_COLOR_FIELD{
    .name = "window_message_field", .type = SpriteType::SLICED, .pos = {0, -220, 0}, .width = 380, .height = 50};
constexpr LabelParam LABEL_COLOR_PARAM{.pos = {0, -222, 0}, .width = 540, .height = 35};
constexpr char SP_MOVE_FIRST_NAME[] = "move_first_button";
constexpr char SP_MOVE_SECOND_NAME[] = "move_second_button";

constexpr float ARROW_X = 270;
constexpr Vec3 BUTTON_START_POS{0, -300, 0};
constexpr Vec3 BUTTON_CLOSE_POS{-180, -300, 0};
constexpr Vec3 BUTTON_COLOR_POS{180, -300, 0};
constexpr int BUTTON_CLOSE_WIDTH = 160;

}  // namespace

// Meant to run once for a dialog: a second call would append another set of stars to spStars.
void OpponentDialog::CreateParts(std::span<const Band> bands, const Rows& rows) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    iconUser = dialog->AddView(GameUserIconObject::CreateObject(dialog).At(ICON_POS).Scaled(ICON_SCALE));
    iconUser->InitNPC(NpcIconType::MAN_1, IconType::PLAYER);
    labelName = dialog->AddLabel("name", LABEL_NAME_PARAM);

    // The pivot is at the top, so a band hangs down from its position: a top of 70 and a height of
    // 50 cover 70 to 20.
    for (const Band& band : bands) dialog->AddSprite(band.key, SP_BAND).At({0, band.top, 0}).SetHeight(band.height);
    dialog->AddTitleDecos(NAME_DECO_POS);
    dialog->AddDecoLines(LINE_WIDTH, LINE_TOP_Y, LINE_BOTTOM_Y);
    CreateRecord(rows);
    CreateControls();
}

void OpponentDialog::CreateRecord(const Rows& rows) {
    dialog->AddSprite("level_text", SP_LEVEL_TEXT);
    numlabelLevel = dialog->AddNumlabel("level", NUM_LEVEL);

    // The height in the constant is overwritten here, because each derived dialog spaces its rows
    // through Rows.
    dialog->AddSprite("star_text", SP_STAR_TEXT).SetY(rows.starCaption);
    for (int i = 0; i < ArcadeDataManager::STAR_MAX; ++i) {
        // Index 1 is the middle of the row: i of 0, 1 and 2 gives x of -70, 0 and 70. The offset
        // suits a row of three.
        const Vec3 pos{SP_STAR_OFFSET_X * (i - 1), rows.stars, 0};
        dialog->AddSprite(Format("star_base_{0}", i), SP_STAR_BASE).At(pos);
        // Only the lit stars are kept, in index order, because ShowOpponent switches them by
        // position.
        spStars.push_back(dialog->AddSprite(Format("star_{0}", i), SP_STAR).At(pos));
    }

    dialog->AddSprite("occupancy_text", SP_OCCUPANCY_TEXT).SetY(rows.occupancyCaption);
    numlabelOccupacity = dialog->AddNumlabel("occupacity", NUM_OCCUPANCY);
    numlabelOccupacity->SetY(rows.occupancy);
}

void OpponentDialog::CreateControls() {
    // The lambda reads onClickArrow at the press, so the owner can assign it after the parts are
    // built. Start and close work the same way.
    const auto onArrow = Bind(this, [this](ArrowType type) { onClickArrow(type); });
    arrowLeft = dialog->AddArrow("left", ArrowType::LEFT, {-ARROW_X, 0, 0}, onArrow);
    arrowRight = dialog->AddArrow("right", ArrowType::RIGHT, {ARROW_X, 0, 0}, onArrow);

    AddButton("start", TextIndex::START, SeType::SELECT_1, BUTTON_START_POS, Bind(this, [this] { onStart(); }));
    AddButton("close", TextIndex::BACK, SeType::CANCEL, BUTTON_CLOSE_POS, Bind(this, [this] { onClose(); }))
        .SetSize(BUTTON_CLOSE_WIDTH, CommonNGUIButton::DEFAULT_HEIGHT);

    dialog->AddSprite("message_field", SP_COLOR_FIELD);
    labelColor = dialog->AddLabel("color", LABEL_COLOR_PARAM);
    // OnClickColor is virtual, so the press reaches the derived dialog's handler.
    buttonColor = CommonNGUIButtonBase::Create(dialog, SP_MOVE_FIRST_NAME, BUTTON_COLOR_POS,
                                               Bind(this, &OpponentDialog::OnClickColor));
    buttonColor->SetContinuClick(true);
    dialog->AddButton("color", buttonColor);
}

Routine OpponentDialog::Show(float time) {
    // Hide leaves the arrows disabled, so every Show has to enable them again. It does so before
    // the fade, and they can be used while the window appears.
    SetArrowHitEnable(true);
    co_await DialogOwnerBase::Show(time);
}

Routine OpponentDialog::Hide(float time) {
    // The choice is made by now: an arrow must not change it while the window fades.
    SetArrowHitEnable(false);
    co_await DialogOwnerBase::Hide(time);
}

void OpponentDialog::SetHitEnable(bool enabled) {
    DialogOwnerBase::SetHitEnable(enabled);
    SetArrowHitEnable(enabled);
}

void OpponentDialog::SetArrowHitEnable(bool enabled) {
    arrowLeft->SetClickHitEnable(enabled);
    arrowRight->SetClickHitEnable(enabled);
}

void OpponentDialog::ShowOpponent(int level, const PlayStatistics& record) {
    iconUser->SetUserIconNpc(Constants::GetNpcIconType(level));
    labelName->SetText(Constants::GetAiName(level));
    // Levels count from 0 in the code and from 1 on the screen: level 4 reads 5.
    numlabelLevel->SetValue(level + 1);
    numlabelOccupacity->SetValue(record.occupationMax);
    // Lights the first stars and puts out the rest, which also clears those of the opponent shown
    // before. A best of 2 lights indices 0 and 1; a best of 0 lights none.
    for (int i = 0; i < Count(spStars); ++i) spStars[i]->SetActive(i < record.starGetNumMax);
    // Being active is not enough for a star whose alpha has been lowered, so that is restored too.
    SetAlphaAll(1, spStars);
}

void OpponentDialog::ShowColor(std::string_view black, std::string_view white) {
    // Index 0 gives the player black and the first move, any other value white and the second.
    // Text and button picture follow the same test, so they cannot disagree.
    const bool movesFirst = GlobalData::instance().offlineSelectColorIndex == 0;
    ShowColorChoice(movesFirst ? black : white, movesFirst ? SP_MOVE_FIRST_NAME : SP_MOVE_SECOND_NAME);
}

// Does not read GlobalData, so a derived dialog can also present a choice that is neither of the
// two colours.
void OpponentDialog::ShowColorChoice(std::string_view text, std::string_view buttonPicture) {
    labelColor->SetText(text);
    buttonColor->SetBgImage(buttonPicture);
}

void OpponentDialog::SwitchColor() {
    int& colorIndex = GlobalData::instance().offlineSelectColorIndex;
    // Turns 0 into 1 and 1 into 0, through the reference and so in GlobalData itself. The window
    // does not follow until ShowColor is called.
    colorIndex = (colorIndex + 1) % 2;
}

}  // namespace luminar
