/*
 * Builds one row of the editor and keeps two counts for it: the one read from the record and the
 * one typed since. Init lays out the labels and the number field, Refresh sets both counts from
 * the record, and OnInputFinish changes the typed one alone. Nothing is written to the record
 * here; the list compares the two counts later to find the changed rows.
 */
#include "debug/collection/DebugCollectionEditScrollContainer.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "collection/data/CollectionDataManager.h"
#include "core/Constants.h"

namespace luminar {

namespace {

constexpr float SP_BG_X = -18;
constexpr int HIT_MARGIN = 60;
constexpr LabelParam LABEL_TITLE_PARAM{
    .pivot = Pivot::LEFT, .pos = {-245, 12, 0}, .size = 26, .width = 380, .height = 35, .effect = LabelEffect::NONE};
/// A date shrinks a little, on its one line, to end before the state.
constexpr LabelParam LABEL_OPENDATE_PARAM{.pivot = Pivot::LEFT,
                                          .pos = {-220, -16, 0},
                                          .size = 18,
                                          .width = 250,
                                          .height = 35,
                                          .effect = LabelEffect::NONE,
                                          .maxLineCount = 1};
/// Small enough to stand between the number field and the brass edge of the row's plate, which begins 238 out.
constexpr LabelParam LABEL_VALUE_MAX_PARAM{
    .pivot = Pivot::RIGHT, .pos = {230, 0, 0}, .size = 32, .width = 48, .height = 35, .effect = LabelEffect::NONE};
/// Narrow enough that a state shrinks to fit between the open date and the number field.
constexpr LabelParam LABEL_RESULT_PARAM{
    .pos = {70, 0, 0}, .size = 32, .width = 64, .height = 28, .effect = LabelEffect::NONE};
// Centred at 140 and 54 wide, the field spans 113 to 167, which leaves it clear of the maximum,
// whose label begins at 230 - 48 = 182.
constexpr Vec3 INPUT_OBJ_POS{140, 0, 0};
constexpr int INPUT_WIDTH = 54;
constexpr int INPUT_HEIGHT = 35;
constexpr InputParam INPUT_PARAM{.characterLimit = 2, .validation = TextField::Validation::INTEGER};
constexpr Color YELLOW{1, 0.92f, 0.016f};

}  // namespace

void DebugCollectionEditScrollContainer::Init(const CollectionDataMaster::Data& row) {
    BaseScrollContainer::Init();
    // Refresh finds the picture by this id. Until it runs, both counts are 0 and the field and
    // state are not yet filled.
    collectionId = row.collectionId;
    spBg->SwapImage("lobby_message_field");
    spBg->SetX(SP_BG_X);
    MakeTouchable({width() - HIT_MARGIN, height()});

    const DateTime& open = row.openDate;
    AddLabel(LABEL_TITLE_PARAM, row.collectionName);
    AddLabel(LABEL_OPENDATE_PARAM, Format("オープン日時:　{0}年{1}月{2}日", open.Year(), open.Month(), open.Day()));
    AddLabel(LABEL_VALUE_MAX_PARAM, "/" + std::to_string(Constants::PIECE_MAX));
    labelResult = AddLabel(LABEL_RESULT_PARAM);

    inputValue = AddView(DepthStep::LABEL, InputObject::Create(this, INPUT_WIDTH, INPUT_HEIGHT).At(INPUT_OBJ_POS));
    inputValue->SetDialogStyle();
    inputValue->SetParam(INPUT_PARAM);
    inputValue->SetHitAction(Bind(this, &DebugCollectionEditScrollContainer::OnInputFinish));
}

void DebugCollectionEditScrollContainer::Refresh() {
    const auto picture = CollectionDataManager::instanse().GetCollectionData(collectionId);
    // Both counts start equal, so an untouched row is no edit. A picture without an entry in the
    // record counts as 0 pieces.
    beforPartNo = newPartNo = picture ? Count(picture->hasPieseIndexs) : 0;
    ShowCount();
}

void DebugCollectionEditScrollContainer::SetHitEnable(bool enabled) {
    BaseScrollContainer::SetHitEnable(enabled);
    // The number field takes touches of its own, so it has to be switched along with the row.
    inputValue->SetHitEnable(enabled);
}

void DebugCollectionEditScrollContainer::OnInputFinish(const std::string& text) {
    // Text that is no number keeps the previous count. Numbers are forced into range: -5 becomes
    // 0, and one above PIECE_MAX becomes PIECE_MAX.
    newPartNo = std::clamp(ParseInt(text).value_or(newPartNo), 0, Constants::PIECE_MAX);
    ShowCount();
}

void DebugCollectionEditScrollContainer::ShowCount() {
    if (newPartNo == 0) {
        labelResult->SetParam({.text = "未取得", .color = Color::RED});
    } else if (newPartNo == Constants::PIECE_MAX) {
        labelResult->SetParam({.text = "完成済み", .color = YELLOW});
    } else {
        labelResult->SetParam({.text = "未完成", .color = Color::WHITE});
    }
    // Writing the count back replaces what was typed, so the field shows the value that will be
    // used.
    inputValue->SetValue(std::to_string(newPartNo));
}

}  // namespace luminar
