/*
 * Runs a screen with two pages, the players' ranking and the contest's, as a state machine.
 * Choosing a page, period or tab changes the query and calls ChangeStateConnect, which picks the
 * request for the current page. The answer is held by a data manager, from which an INIT state
 * reloads the list before going on to WAIT. These choices are accepted in WAIT only, so taps
 * during a request are dropped. Which page is shown is kept in RecordsRequest, not in the screen;
 * a failed request ends at the title.
 */
#include "records/ranking/RankingController.h"

#include "base/Numbers.h"
#include "client/TransitionController.h"
#include "core/Constants.h"
#include "records/data/EventDataMaser.h"
#include "records/events/RankingEventInfoDialog.h"
#include "records/ranking/EventRankingListViewer.h"
#include "records/ranking/RankingListViewer.h"
#include "records/ranking/RankingPeriodTabs.h"
#include "records/ranking/RankingUserRecordDialog.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"

namespace luminar {
namespace {

using RankingType = RankingDataManager::RankingType;

constexpr SpriteParam SP_TOP_SUBTITLTE_BG{
    .name = "ranking_subtitle_field", .type = SpriteType::SLICED, .width = 440, .height = 73};
constexpr float SP_TOP_SUBTITLTE_BG_POS_Y = 303;
constexpr LabelParam LABEL_TITLE_PARAM{.width = 360, .effect = LabelEffect::NONE};
constexpr float LABEL_TITLE_POS_Y = 304;
constexpr float ARROW_POS_X = 260;
constexpr float ARROW_POS_Y = 300;
constexpr float ARROW_SCALE = 0.8f;
constexpr float BUTTON_TOP_POS_Y = 220;
constexpr float VIEWER_LIST_Y = -140;
constexpr int VIEWER_DEFAULT_HEIGHT = 540;
constexpr Vec3 DIALOG_RECORD_POS{0, -60, 0};
constexpr Vec3 DIALOG_EVENT_POS{0, -80, 0};

// Indexed by the number of the tab, so the order must match the images below: tab 2 shows the last
// month's image and asks for LAST_MONTH.
constexpr RankingType NORMAL_PERIODS[] = {RankingType::ALL, RankingType::THIS_MONTH, RankingType::LAST_MONTH};
constexpr RankingPeriodTabs::Period NORMAL_BUTTON_TOP_TEXT_SP_NAME[] = {
    {"text_total_on", "text_total_off"},
    {"text_this_month_on", "text_this_month_off"},
    {"text_last_month_on", "text_last_month_off"},
};
/// A contest has no total over all time.
constexpr auto EVENT_BUTTON_TOP_TEXT_SP_NAME = std::span(NORMAL_BUTTON_TOP_TEXT_SP_NAME).subspan(1);

/// Last month's ranking is asked for once in a run.
struct LastMonthCheck {
    bool lastCheckFlag = false;
};

// Reads the shared value anew at each call, so a change made by OnClickArrow takes effect at once.
bool OnEventPage() {
    return RecordsRequest::instance().g_pageType == RecordsRequest::PageType::EVENT;
}

}  // namespace

// Building

Routine RankingController::StartInit() {
    const int depth =
        CreateSetting(Header::CaptionType::RANKING, Bind(this, &RankingController::ChangeState, State::TO_TITLE));
    CreateLists(CreatePageChoice(depth));
    CreateDialogs();
    // Needs the lists, tabs and info button built above, since it shows or hides them.
    SetPageType();
    co_await Uncover();
    ChangeStateConnect();
}

// Passes the depth from part to part: each SetDepth returns the value for the next one, and what
// is left at the end goes to the lists.
int RankingController::CreatePageChoice(int depth) {
    depth = CommonNGUISprite::Create(panelCenter, SP_TOP_SUBTITLTE_BG)
                .At(AboveList(0, SP_TOP_SUBTITLTE_BG_POS_Y))
                .SetDepth(depth);
    for (const ArrowType type : {ArrowType::LEFT, ArrowType::RIGHT}) {
        const Vec3 pos = AboveList(type == ArrowType::LEFT ? -ARROW_POS_X : ARROW_POS_X, ARROW_POS_Y);
        // The direction is ignored: with only two pages, left and right both lead to the other
        // one.
        auto& arrow =
            CommonNGUIArrowObject::Create(panelCenter, type, pos, Bind(this, [this](ArrowType) { OnClickArrow(); }));
        depth = arrow.Scaled(ARROW_SCALE).SetDepth(depth);
        arrow.Show();
    }
    labelTitle = CommonNGUILabel::Create(panelCenter, LABEL_TITLE_PARAM).At(AboveList(0, LABEL_TITLE_POS_Y));

    const Callback<int> choosePeriod = Bind(this, &RankingController::OnClickTopButton);
    const Vec3 tabsPos = AboveList(0, BUTTON_TOP_POS_Y);
    normalButtonTopList =
        RankingPeriodTabs::Create(panelCenter, NORMAL_BUTTON_TOP_TEXT_SP_NAME, currentTabNormal, choosePeriod)
            .At(tabsPos);
    eventButtonTopList =
        RankingPeriodTabs::Create(panelCenter, EVENT_BUTTON_TOP_TEXT_SP_NAME, currentTabEvent, choosePeriod)
            .At(tabsPos);
    return ChainDepth(depth, labelTitle, normalButtonTopList, eventButtonTopList);
}

void RankingController::CreateLists(int depth) {
    const int height = VIEWER_DEFAULT_HEIGHT + ExtraHeight();
    const Vec3 pos = ListPos(VIEWER_LIST_Y);
    // Both lists get the same place and depth; SetPageType keeps just one of them active.
    viewerList = RankingListViewer::Create(panelCenter, panelCenter->depth + 1, height).At(pos).AtDepth(depth);
    eventViewerList =
        EventRankingListViewer::Create(panelCenter, panelCenter->depth + 1, height).At(pos).AtDepth(depth);
    viewerList->onClickTab = eventViewerList->onClickTab = Bind(this, &RankingController::OnClickButtonTab);
    viewerList->onClickMore = Bind(this, &RankingController::OnClickButtonMoreDisplay);
    viewerList->OnDetailClick = Bind(this, &RankingController::ShowRecordDialog);
}

void RankingController::CreateDialogs() {
    buttonInfo =
        CommonNGUIButtonBottom::Create(panelBottom, TextIndex::INFO, SeType::SELECT_1,
                                       CommonNGUIButtonBottom::POS_RIGHT, Bind(this, &RankingController::OnClickInfo));
    dialogRecord =
        RankingUserRecordDialog::CreateHidden(panelDialog, panelDialog->depth + 1,
                                              Bind(this, &RankingController::HideRecordDialog), ExtraHeight())
            .AtDepth(DIALOG_DEPTH);
    dialogRecord->SetPos(DIALOG_RECORD_POS);
    eventInfoDialog =
        RankingEventInfoDialog::CreateHidden(panelDialog, Bind(this, &RankingController::HideEventInfoDialog))
            .AtDepth(DIALOG_DEPTH);
    eventInfoDialog->SetPos(DIALOG_EVENT_POS);
}

// Switches the visible parts only. The data stays as it was, so a change of page has to be
// followed by ChangeStateConnect.
void RankingController::SetPageType() {
    labelTitle->SetText(OnEventPage() ? "イベントランキング" : "通常ランキング");
    SetActiveAll(!OnEventPage(), viewerList, normalButtonTopList);
    SetActiveAll(OnEventPage(), eventViewerList, eventButtonTopList);
    if (OnEventPage()) {
        // Each page remembers its own tab, so coming back lights the period last chosen there.
        eventButtonTopList->Light(currentTabEvent);
    } else {
        normalButtonTopList->Light(currentTabNormal);
    }
    // Goes by the contest known so far; GetRankingEvent sets the button again once the answer for
    // the current term is in.
    buttonInfo->SetActive(OnEventPage() && HasContest());
}

bool RankingController::HasContest() const {
    // The contest dialog is filled from the master's entry: an id that the master lacks would leave it nothing to show.
    return EventDataMaser::instanse().GetData(currentEventId).has_value();
}

// States

void RankingController::ChangeState(State next) {
    // An answer that arrives while the screen is fading out starts nothing.
    if (state == State::TO_TITLE) return;
    // Stored before the switch because some cases change the state again from inside: INIT_NORMAL
    // has become WAIT by the time the outer call returns.
    state = next;
    switch (state) {
    case State::INIT_NORMAL:
        viewerList->Reload(query.rankingType, query.rankingDisplayNumber == RankingDisplayNumber::SHORT);
        ChangeState(State::WAIT);
        break;
    case State::INIT_EVENT:
        // The two enumerations are matched by their distance from CURRENT: CURRENT becomes 0 and
        // the term after it 1. Both must keep the same order.
        eventViewerList->Reload(EventUserData::EVENT_DATE_TYPE{ToInt(eventTerm) - ToInt(EventTerm::CURRENT)});
        ChangeState(State::WAIT);
        break;
    case State::WAIT: buttonInfo->SetClickActionEnable(true); break;
    case State::VIEW_RECORD: Run(OpenDialog(dialogRecord)); break;
    case State::CONNECT_GET_RANKING_NORMAL:
        RankingDataManager::instance().Clear();
        Run(GetRanking(query, State::INIT_NORMAL));
        break;
    case State::CONNECT_GET_RANKING_NORMAL_LAST:
        // Asks with default values apart from the period, not with the player's query; once the
        // answer is committed, the chain goes on to the ranking he will see.
        Run(GetRanking({.rankingType = RankingType::LAST_MONTH}, State::CONNECT_GET_RANKING_NORMAL));
        break;
    case State::CONNECT_GET_RANKING_EVENT: Run(GetRankingEvent()); break;
    case State::DIALOG_EVENT_INFO:
        // Filled at every opening, because currentEventId can change with each answer for the
        // current term.
        eventInfoDialog->SetData(currentEventId);
        Run(OpenDialog(eventInfoDialog));
        break;
    case State::TO_TITLE: Run(TransitionController::LeaveTo(Constants::SCENE_NAME_TITLE)); break;
    default: break;
    }
}

void RankingController::ChangeStateConnect() {
    if (OnEventPage()) return ChangeState(State::CONNECT_GET_RANKING_EVENT);
    // Reads the flag and sets it in one step: the first call gets false and takes the detour over
    // last month, later ones get true. The contest page has returned above and leaves the flag
    // untouched.
    const bool checked = std::exchange(Lazy<LastMonthCheck>().lastCheckFlag, true);
    ChangeState(checked ? State::CONNECT_GET_RANKING_NORMAL : State::CONNECT_GET_RANKING_NORMAL_LAST);
}

// Choosing a ranking

void RankingController::OnClickTopButton(int id) {
    if (state != State::WAIT) return;
    if (OnEventPage()) {
        // Tab 0 is CURRENT and tab 1 the value after it, so the order of the terms must match that
        // of the tabs.
        eventTerm = EventTerm{ToInt(EventTerm::CURRENT) + id};
        currentTabEvent = id;
    } else {
        currentTabNormal = id;
        query.rankingType = NORMAL_PERIODS[id];
        // A new period starts with the short list again; only the button for more rows asks for
        // the long one.
        query.rankingDisplayNumber = RankingDisplayNumber::SHORT;
    }
    ChangeStateConnect();
}

// The same index means different things on the two pages: tab 1 is the average for a contest but
// the friends for the players' ranking.
void RankingController::OnClickButtonTab(int index) {
    if (state != State::WAIT) return;
    if (OnEventPage()) {
        eventSort = index == 0 ? EventSort::ALL : EventSort::AVERAGE;
    } else {
        query.rankingDisplayType = index == 0 ? RankingDisplayType::ALL : RankingDisplayType::FRIEND;
        query.rankingDisplayNumber = RankingDisplayNumber::SHORT;
    }
    ChangeStateConnect();
}

void RankingController::OnClickButtonMoreDisplay() {
    if (state != State::WAIT) return;
    // Period and tab stay as chosen, so the same ranking is requested again with just the number
    // changed.
    query.rankingDisplayNumber = RankingDisplayNumber::LONG;
    ChangeStateConnect();
}

void RankingController::OnClickArrow() {
    if (state != State::WAIT) return;
    // Must be written first, since both calls below decide by OnEventPage.
    RecordsRequest::instance().g_pageType = OnEventPage() ? PageType::NORMAL : PageType::EVENT;
    SetPageType();
    ChangeStateConnect();
}

// Requests

Routine RankingController::GetRanking(PlayerQuery asked, State nextState) {
    const RequestForm form{{CSK_RANKING_TYPE, asked.rankingType},
                           {CSK_RANKING_CATEGORY, asked.rankingCategory},
                           {CSK_RANKING_VIEW_TYPE, asked.rankingDisplayType},
                           {CSK_RANKING_NUM, asked.rankingDisplayNumber}};
    co_await connectObject->Request(ConnectType::GET_RANKING, form);
    if (connectObject->errorFlg) {
        co_await ToConnectError(connectObject->responseCode);
        co_return;
    }
    // Uses the copy taken when the request began, so the answer is filed under the period it was
    // asked for, which for the last month's check is not the one in `query`.
    RankingDataManager::instance().CommitServerData(asked.rankingType);
    ChangeState(nextState);
}

Routine RankingController::GetRankingEvent() {
    EventRankingDataManager::instance().Clear();
    const RequestForm form{{CSK_RANKING_EVENT_SORT, eventSort}, {CSK_RANKING_EVENT_TERM, eventTerm}};
    co_await connectObject->Request(ConnectType::GET_EVENT_RANKING, form);
    if (connectObject->errorFlg) {
        co_await ToConnectError(connectObject->responseCode);
        co_return;
    }
    // An answer for another term leaves currentEventId alone, so the info button and its dialog
    // stay with the current contest.
    if (eventTerm == EventTerm::CURRENT) {
        currentEventId = EventRankingDataManager::instance().event_id;
        buttonInfo->SetActive(HasContest());
        if (currentEventId == EventRankingDataManager::NO_EVENT_ID) {
            // Starts nothing by itself, but leaves WAIT, so the choices are dead while the message
            // is up. Afterwards the method runs on to its end and the list is still reloaded.
            ChangeState(State::VIEW_MESSAGE);
            co_await ShowMessage("現在、ランキングイベントは\n開催されておりません。");
        }
    }
    // A player without a team is shown the contest, once in a visit.
    const bool invite =
        HasContest() && !EventUserData::instanse().CurrentChoice() && !std::exchange(eventInfoDialogFlag, true);
    // The exchange comes last in the condition, so the one invitation is used up only when there
    // is a contest and the player has no team. Closing the dialog requests the ranking again, and
    // that second answer goes to INIT_EVENT.
    ChangeState(invite ? State::DIALOG_EVENT_INFO : State::INIT_EVENT);
}

Routine RankingController::ToConnectError(ResponseCode code) {
    ChangeState(State::VIEW_MESSAGE);
    co_await ShowConnectError(code == ResponseCode::ERROR_RANKING_CALC
                                  ? "ランキング集計中です。\nタイトルに戻ります。"
                                  : "通信エラーが発生しました。\nタイトルに戻ります。");
    // Has no effect if the screen is already leaving, because ChangeState ignores whatever follows
    // TO_TITLE.
    ChangeState(State::TO_TITLE);
}

// Dialogs

void RankingController::ShowRecordDialog(std::string userId) {
    dialogRecord->SetUser(userId);
    ChangeState(State::VIEW_RECORD);
}

Routine RankingController::HideRecordDialog() {
    // Awaited, so the choices work again only when the dialog has closed. The list beneath is
    // unchanged and needs no new request.
    co_await CloseDialog(dialogRecord);
    ChangeState(State::WAIT);
}

void RankingController::OnClickInfo() {
    if (state == State::WAIT) ChangeState(State::DIALOG_EVENT_INFO);
}

void RankingController::HideEventInfoDialog() {
    // Not awaited, unlike the record dialog: the closing and the new request run side by side, and
    // the state moves on at once.
    Run(CloseDialog(eventInfoDialog));
    ChangeState(State::CONNECT_GET_RANKING_EVENT);
}

}  // namespace luminar
