/*
 * Lists a contest's groups as buttons in pages and hands the tapped one's constId to the callback
 * given to Init, or nullopt when the close button is tapped. Init creates one fixed set of buttons
 * and the pager, SetData loads the groups and counts the pages, and SetPage relabels the same
 * buttons for the page shown. Hiding the dialog after a choice is left to the callback.
 */
#include "records/events/RankingEventSelectDialog.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Constants.h"
#include "records/data/EventDataMaser.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 680;
constexpr int DIALOG_HEIGHT = 720;
constexpr int LINE_WIDTH = 590;
constexpr float LINE_TOP_Y = 235;
constexpr float LINE_BOTTOM_Y = -250;
constexpr Vec2 TITLE_DECO_POS{142, 233};
constexpr Vec3 BUTTON_CLOSE_POS{286, 300, 0};
constexpr LabelParam LABEL_TITLE_PARAM{
    .pivot = Pivot::TOP, .pos = {0, 300, 0}, .size = 28, .width = 580, .height = 105};

constexpr Vec3 BUTTON_SELECT_POS{-120, 180, 0};
constexpr int BUTTON_SELECT_CELL_WIDTH = 240;
// Negative, because each row lies below the one before.
constexpr int BUTTON_SELECT_CELL_HEIGHT = -76;
constexpr int BUTTON_TEXT_SIZE = 32;
/// Inside the button's bevel: a long name wraps, and shrinks until it fits.
constexpr LabelParam BUTTON_TEXT_PARAM{.width = 168, .height = 44};

constexpr Vec3 ARROW_LEFT_POS{-120, -284, 0};
constexpr Vec3 ARROW_RIGHT_POS{120, -284, 0};
constexpr float ARROW_SCALE = 0.6f;
/// The two numbers meet here.
constexpr Vec3 NUMLABEL_PAGE_POS{-15, -280, 0};
constexpr NumberParam NUMLABEL_NOW_PAGE{
    .pivot = Pivot::RIGHT, .pos = NUMLABEL_PAGE_POS, .scale = 0.6f, .color = Constants::COLOR_COMMON_DIALOG_TEXT};
constexpr NumberParam NUMLABEL_MAX_PAGE{.pivot = Pivot::LEFT,
                                        .pos = NUMLABEL_PAGE_POS,
                                        .unit = NumberUnit::SLASH,
                                        .scale = 0.6f,
                                        .color = Constants::COLOR_COMMON_DIALOG_TEXT};

}  // namespace

void RankingEventSelectDialog::Init(Callback<std::optional<int>> onChoice) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    AddDecoLines(LINE_WIDTH, LINE_TOP_Y, LINE_BOTTOM_Y);
    AddTitleDecos(TITLE_DECO_POS);
    AddCloseButton(BUTTON_CLOSE_POS, [onChoice] { onChoice(std::nullopt); });
    labelTitle = AddLabel("title", LABEL_TITLE_PARAM);
    for (int k = 0; k < PAGE_BUTTON_MAX; ++k) {
        // Two columns, filled row by row: k = 3 works out to column 1, row 1, so x = -120 + 240 =
        // 120 and y = 180 - 76 = 104.
        const Vec3 pos =
            BUTTON_SELECT_POS + Vec3(k % 2 * BUTTON_SELECT_CELL_WIDTH, k / 2 * BUTTON_SELECT_CELL_HEIGHT, 0);
        // k is captured, but page and constList are read at the tap, so one callback serves its
        // button on every page.
        const Action choose =
            Bind(this, [this, k, onChoice] { onChoice(constList.at(page * PAGE_BUTTON_MAX + k).constId); });
        buttons[k] = AddButton(fmt::format("select{}", k), TextIndex::EMPTY, pos, choose);
        buttons[k]->SetText("", BUTTON_TEXT_SIZE, 0, 3);
    }
    CreatePager();
    SetDepth(0);
}

void RankingEventSelectDialog::CreatePager() {
    const Callback<ArrowType> turn = Bind(this, &RankingEventSelectDialog::OnClickArrow);
    arrowLeft = AddArrow("left", ArrowType::LEFT, ARROW_LEFT_POS, turn).Scaled(ARROW_SCALE);
    arrowRight = AddArrow("right", ArrowType::RIGHT, ARROW_RIGHT_POS, turn).Scaled(ARROW_SCALE);
    arrowLeft->animationMoveX = arrowRight->animationMoveX = 0;
    numlabelNowPage = AddNumlabel("now_page", NUMLABEL_NOW_PAGE);
    numlabelMaxPage = AddNumlabel("max_page", NUMLABEL_MAX_PAGE);
}

void RankingEventSelectDialog::SetData(int eventId) {
    const auto contest = EventDataMaser::instanse().GetData(eventId).value_or(EventDataMaser::Data());
    labelTitle->SetText("イチオシの「" + contest.title + "」を\n選択してください");
    constList = EventDataConst::instanse().GetDataList(contest.param[0]);
    // Rounds up: a full page gives 1, one group more gives 2. An empty list also gives 1 as long
    // as PAGE_BUTTON_MAX exceeds 1, which keeps SetPage from dividing by zero.
    pageMax = (Count(constList) - 1) / PAGE_BUTTON_MAX + 1;
    numlabelMaxPage->SetValue(pageMax);
    SetActiveAll(pageMax > 1, arrowLeft, arrowRight, numlabelNowPage, numlabelMaxPage);
    // The page from the last opening is kept, and SetPage brings it back into range if this list
    // has fewer pages.
    SetPage(page);
}

void RankingEventSelectDialog::SetPage(int newPage) {
    // Wraps at both ends: with 3 pages, -1 becomes 2 and 3 becomes 0. Adding pageMax first keeps
    // the remainder from being negative for -1.
    page = (newPage + pageMax) % pageMax;
    numlabelNowPage->SetValue(page + 1);
    for (int k = 0; k < PAGE_BUTTON_MAX; ++k) {
        const int index = page * PAGE_BUTTON_MAX + k;
        // The last page may have fewer groups than buttons; the spare ones are switched off and
        // skipped before the list is indexed.
        buttons[k]->SetActive(HasIndex(constList, index));
        if (!buttons[k]->active()) continue;
        buttons[k]->SetText(constList[index].const_name, BUTTON_TEXT_SIZE);
        buttons[k]->SetTextParam(BUTTON_TEXT_PARAM);
        buttons[k]->SetAlpha(1);
    }
}

void RankingEventSelectDialog::OnClickArrow(ArrowType arrowType) {
    if (showFlg()) SetPage(page + (arrowType == ArrowType::RIGHT ? 1 : -1));
}

}  // namespace luminar
