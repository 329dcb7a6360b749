/*
 * Shows a contest's title, its description and the player's team, and runs the exchange with the
 * selection dialog. Init builds the labels and creates that dialog and the request object; SetData
 * then fills in the texts. A tap on the field hides this dialog and opens the selection, which
 * reports back to OnCloseSelection. Closing without a choice shows this dialog again at once,
 * while a choice is first sent to the server and the dialog returns with the answer.
 */
#include "records/events/RankingEventInfoDialog.h"

#include "base/Text.h"
#include "client/ConnectJsonObject.h"
#include "records/data/EventDataConst.h"
#include "records/data/EventDataMaser.h"
#include "records/data/EventUserData.h"
#include "records/events/RankingEventSelectDialog.h"
#include "ui/screen/ScreenController.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 680;
constexpr int DIALOG_HEIGHT = 660;
constexpr Vec3 SP_BG_INPUT_POS{0, -193, 0};
constexpr int SP_BG_INPUT_WIDTH = 314;
constexpr int SP_BG_INPUT_HEIGHT = 55;
constexpr SpriteParam SP_BG_INPUT{.name = "window_input_field",
                                  .type = SpriteType::SLICED,
                                  .pos = SP_BG_INPUT_POS,
                                  .width = SP_BG_INPUT_WIDTH,
                                  .height = SP_BG_INPUT_HEIGHT};
constexpr int LINE_WIDTH = 590;
constexpr float LINE_TOP_Y = 225;
constexpr float LINE_BOTTOM_Y = -140;
constexpr Vec2 TITLE_DECO_POS{142, 223};
constexpr Vec3 BUTTON_CLOSE_POS{286, 270, 0};
/// The teams come up while the information is still fading.
constexpr float SELECTION_SHOW_DELAY = 0.2f;
/// No wider than the gap between the ornaments, so that a long contest name shrinks rather than runs under them.
constexpr int LABEL_TITLE_WIDTH = static_cast<int>(2 * TITLE_DECO_POS.x) - 20;
constexpr LabelParam LABEL_TITLE_PARAM{.pos = {0, 250, 0}, .size = 34, .width = LABEL_TITLE_WIDTH, .height = 37};
constexpr LabelParam LABEL_INFO_PARAM{.pivot = Pivot::TOP, .pos = {0, 200, 0}, .size = 30, .width = 540, .height = 310};
constexpr LabelParam LABEL_CAUTION_PARAM{.text = "設定・変更を行う場合は項目をタップしてください。",
                                         .pivot = Pivot::TOP,
                                         .pos = {0, -245, 0},
                                         .size = 22,
                                         .width = 580,
                                         .height = 70};
/// A long name shrinks to stay inside the field.
constexpr LabelParam LABEL_SELECT_PARAM{
    .pos = SP_BG_INPUT_POS, .size = 28, .width = SP_BG_INPUT_WIDTH - 24, .height = 35};

// The body holds its escapes as plain characters, a backslash followed by n or by a slash, and
// these become a line break and a slash. The date marks are then replaced by month and day, so a
// start on 5 March reads 3/5.
std::string Description(const EventDataMaser::Data& contest) {
    std::string text = ReplaceAll(ReplaceAll(contest.body, "\\n", "\n"), "\\/", "/");
    text = ReplaceAll(text, "【START_DATE】", contest.start.ToString("M/d"));
    return ReplaceAll(text, "【END_DATE】", contest.end.ToString("M/d"));
}

// No choice gives 未設定, while a chosen id that is not among the contest's groups gives an empty
// text.
std::string ChosenTeam(const EventDataMaser::Data& contest) {
    const std::optional<int> constId = EventUserData::instanse().CurrentChoice();
    if (!constId) return "未設定";
    const auto team = EventDataConst::instanse().GetData(contest.param[0], *constId);
    return team ? team->const_name : "";
}

}  // namespace

void RankingEventInfoDialog::Init(Action onClose) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    CommonNGUISprite& spInputBg = AddSprite("input_bg", SP_BG_INPUT);
    spInputBg.MakeTouchable(spInputBg.size(), Bind(this, &RankingEventInfoDialog::OpenSelection));
    AddDecoLines(LINE_WIDTH, LINE_TOP_Y, LINE_BOTTOM_Y);
    AddTitleDecos(TITLE_DECO_POS);
    AddCloseButton(BUTTON_CLOSE_POS, std::move(onClose));
    labelTitle = AddLabel("title", LABEL_TITLE_PARAM);
    labelInfo = AddLabel("info", LABEL_INFO_PARAM);
    AddLabel("caution", LABEL_CAUTION_PARAM);
    labelSelect = AddLabel("select", LABEL_SELECT_PARAM);
    SetDepth(0);

    // Init needs the node to have a parent already, since the selection dialog and the request
    // object are created under it.
    Node& parent = *node().parent();
    rankingEventSelectDialog =
        RankingEventSelectDialog::CreateHidden(parent, Bind(this, &RankingEventInfoDialog::OnCloseSelection))
            .AtDepth(ScreenController::DIALOG_DEPTH);
    connectObject = ConnectJsonObject::CreateObject(parent);
}

void RankingEventInfoDialog::SetData(int contestId) {
    eventId = contestId;
    const auto contest = EventDataMaser::instanse().GetData(eventId);
    // An event that is not held leaves the labels as they are.
    if (!contest) return;
    labelTitle->SetText("「" + contest->title + "」対抗戦");
    labelInfo->SetText(Description(*contest));
    labelSelect->SetText(ChosenTeam(*contest));
}

Routine RankingEventInfoDialog::OpenSelection() {
    if (!showFlg()) co_return;
    PlaySe(SeType::SELECT_2);
    // The place and the groups are set on each opening, while the selection is still hidden, so it
    // appears where this dialog stood.
    rankingEventSelectDialog->SetPos(position());
    rankingEventSelectDialog->SetData(eventId);
    Hide();
    co_await Seconds(SELECTION_SHOW_DELAY);
    rankingEventSelectDialog->Show();
}

void RankingEventInfoDialog::OnCloseSelection(std::optional<int> selectConstId) {
    rankingEventSelectDialog->Hide();
    if (!selectConstId) return Show();
    const RequestForm form{{CSK_RANKING_EVENT_ID, eventId}, {CSK_RANKING_EVENT_CON_ID, *selectConstId}};
    // The callback runs SetData again to read the team back from EventUserData instead of showing
    // the tapped one directly. Show comes after it, so that the dialog does not return with the
    // old name.
    connectObject->Request(ConnectType::SELECT_EVENT_RANKING, form, Bind(this, [this] {
                               SetData(eventId);
                               Show();
                           }));
}

}  // namespace luminar
