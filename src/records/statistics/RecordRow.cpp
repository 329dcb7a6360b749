/*
 * Builds the title and figure rows of the record sheets, in one form for dialogs and one for the
 * screen. All of them begin with InitStrip, which turns the base row's plate into a strip of the
 * wanted width. Dialog rows also get a touch area, and their figures are filled in later through
 * SetValue. Screen rows receive title and value together.
 */
#include "records/statistics/RecordRow.h"

#include "core/Constants.h"
#include "records/statistics/RecordText.h"

namespace luminar {
namespace {

constexpr int STRIP_HEIGHT = 50;
constexpr std::string_view SP_TITLE_STRIP = "record_subtitle_base";
constexpr std::string_view SP_VALUE_STRIP = "record_chapter_base";

constexpr Vec3 DIALOG_TITLE_JP_POS{-265, 0, 0};
constexpr Vec3 SP_TITLE_JP_POS{-285, 0, 0};
constexpr Vec3 SP_TITLE_EN_POS{275, 0, 0};

// The x positions here are those of the screen; a dialog figure replaces them, moving title and
// value 20 inwards each.
constexpr LabelParam RECORD_TITLE{
    .pivot = Pivot::LEFT, .pos = {-265, 0, 0}, .size = 26, .width = 380, .effect = LabelEffect::NONE};
constexpr LabelParam RECORD_VALUE{.pivot = Pivot::RIGHT, .pos = {250, 0, 0}, .width = 300, .effect = LabelEffect::NONE};
/// A dialog's rows are dragged by their middle only.
constexpr Vec2 DIALOG_HIT_SIZE{500, RecordRow::SP_BG_HEIGHT};
/// In a dialog the two stand closer together.
constexpr float DIALOG_TITLE_X = -245;
constexpr float DIALOG_VALUE_X = 230;

}  // namespace

// Only the width differs between dialog and screen, so the height is fixed here for both.
void RecordRow::InitStrip(std::string_view spName, int stripWidth) {
    Init();
    spBg->SetImage(spName);
    spBg->SetImageSize(stripWidth, STRIP_HEIGHT);
    spBg->SetX(0);
}

void RecordDialogHeading::Init(GameMode gameMode) {
    InitStrip(SP_TITLE_STRIP, DIALOG_STRIP_WIDTH);
    MakeTouchable(DIALOG_HIT_SIZE);
    // A dialog heading carries the "jp" lettering alone, where the screen's title row has "en" as
    // well.
    AddSprite({.atlas = "Recode",
               .name = SectionTitleSprite(gameMode, "jp"),
               .pivot = Pivot::LEFT,
               .pos = DIALOG_TITLE_JP_POS});
}

void RecordDialogFigure::Init(std::string_view title) {
    InitStrip(SP_VALUE_STRIP, DIALOG_STRIP_WIDTH);
    MakeTouchable(DIALOG_HIT_SIZE);
    AddLabel(RECORD_TITLE, title).SetX(DIALOG_TITLE_X);
    // Created without text and kept, so that SetValue can change the figure again and again
    // without rebuilding the row. SetValue therefore needs Init to have run.
    labelValue = AddLabel(RECORD_VALUE).At({DIALOG_VALUE_X, 0, 0});
    labelValue->SetColor(Constants::COLOR_COMMON_DIALOG_TEXT);
}

void RecordDialogFigure::SetValue(std::string_view strVal) {
    labelValue->SetText(strVal);
}

void UserRecordTitleContainer::Init(GameMode gameMode) {
    InitStrip(SP_TITLE_STRIP, SCREEN_STRIP_WIDTH);
    AddSprite(
        {.atlas = "Recode", .name = SectionTitleSprite(gameMode, "en"), .pivot = Pivot::RIGHT, .pos = SP_TITLE_EN_POS});
    AddSprite(
        {.atlas = "Recode", .name = SectionTitleSprite(gameMode, "jp"), .pivot = Pivot::LEFT, .pos = SP_TITLE_JP_POS});
}

// Neither label is kept, so a changed value needs a new row.
void UserRecordListContainer::Init(std::string_view recordTitle, std::string_view recordValue) {
    InitStrip(SP_VALUE_STRIP, SCREEN_STRIP_WIDTH);
    AddLabel(RECORD_TITLE, recordTitle);
    AddLabel(RECORD_VALUE, recordValue);
}

}  // namespace luminar
