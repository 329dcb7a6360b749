/*
 * Leads the player from a survey question to a request for a review and reports the answers to the
 * server. `Init` builds the dialogs once; `StartState` then opens one of them or runs a request,
 * and the answer handlers and requests choose the host's next state. The handlers keep each answer
 * in a field, because the request that sends it runs later, in a state of its own. The flow ends
 * in `WAIT`, or in `TellError` if the server did not take the answer.
 */
#include "title/review/ReviewFlow.h"

#include "client/ConnectJsonObject.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "platform/Application.h"
#include "platform/device/Device.h"
#include "records/data/EventDataMaser.h"
#include "title/data/TriggerData.h"
#include "title/data/WorkSheetData.h"
#include "title/review/TitleReviewConfirmDialog.h"
#include "title/review/TitleWorkSheetConfirmDialog.h"
#include "title/review/TitleWorkSheetResultDialog.h"
#include "ui/life/LifeViewer.h"

namespace luminar {

void ReviewFlow::Init() {
    constexpr Vec3 CENTRE{0, 0, 0};
    dialogWorkSheetConfirm = CreateDialogAt<TitleWorkSheetConfirmDialog>(CENTRE);
    dialogWorkSheetConfirm->SetClickActionYes(Bind(this, &ReviewFlow::OnAnswerWorkSheet, Answer::YES));
    dialogWorkSheetConfirm->SetClickActionNo(Bind(this, &ReviewFlow::OnAnswerWorkSheet, Answer::NO));
    dialogWorkSheetResult =
        CreateDialogAt<TitleWorkSheetResultDialog>(CENTRE, Bind(this, &ReviewFlow::OnConfirmWorkSheetResult));

    // Kept with the title's other dialogs, below the centre: from the centre, the request to review again, the tallest
    // of its wordings, would reach under the top banner of a 960-unit screen.
    const auto answering = [this](Answer answer) { return Bind(this, &ReviewFlow::OnAnswerReview, answer); };
    dialogReviewConfirm =
        CreateDialog<TitleReviewConfirmDialog>(answering(Answer::YES), answering(Answer::LATER), answering(Answer::NO));

    if (Application::IsDebugBuild() && GlobalData::instance().devflgViewDebStr) CreateDeveloperButton();
}

void ReviewFlow::CreateDeveloperButton() {
    auto& button = CommonNGUIButton::Create(host.panelTop, TextIndex::EMPTY, SeType::SELECT_2, Vec3{220, -150, 0},
                                            Bind(this, [this] {
                                                // Over another flow, the prompt would take the screen from it.
                                                if (host.state() == State::WAIT) host.ChangeState(State::SHOW_REVIEW);
                                            }));
    button.SetSize(180, 65);
    button.SetText("[DEV]REVEW", 20);
    button.SetContinuClick(true);
    button.SetDepth(100);
}

void ReviewFlow::StartState(State state) {
    switch (state) {
    case State::SHOW_WORK_SHEET: Open(dialogWorkSheetConfirm); break;
    case State::CONNECT_WORK_SHEET: Run(ConnectReviewBefor()); break;
    case State::SHOW_REVIEW: Open(dialogReviewConfirm); break;
    case State::CONNECT_REVIEW: Run(ConnectReview()); break;
    // States other than these four do not belong to this flow and pass without effect.
    default: break;
    }
}

bool ReviewFlow::WasAnswerTaken() const {
    // Looks at the outcome of the latest request, so it has to be asked right after that request
    // and before another one starts. `ERROR_EXEC_TRG` passes even with `errorFlg` set, which lets
    // a repeated answer carry on instead of ending in `TellError`.
    return !connect().errorFlg || connect().responseCode == ResponseCode::ERROR_EXEC_TRG;
}

// The survey

Routine ReviewFlow::OnAnswerWorkSheet(Answer answer) {
    workSheetResult = answer;
    co_await PutAway(dialogWorkSheetConfirm);
    WorkSheetData::instance().DeleteWorkSheet();
    // During the event the result dialog, which promises lives, is skipped and the answer goes
    // straight to the server. Otherwise the request waits until the player confirms that dialog.
    if (EventDataMaser::instanse().CheckLifeFreeEvent()) co_return host.ChangeState(State::CONNECT_WORK_SHEET);
    dialogWorkSheetResult->SelectMessageParam(answer == Answer::YES);
    dialogWorkSheetResult->Show();
}

Routine ReviewFlow::OnConfirmWorkSheetResult() {
    co_await PutAway(dialogWorkSheetResult);
    host.ChangeState(State::CONNECT_WORK_SHEET);
}

Routine ReviewFlow::ConnectReviewBefor() {
    RequestForm form{{CSK_REVIEW_RESULT, workSheetResult}};
    if (EventDataMaser::instanse().CheckLifeFreeEvent()) form.Set(CSK_REVIEW_OFF, 1);
    co_await connect().Request(ConnectType::GIFT_REVIEW, form);
    if (!WasAnswerTaken()) co_return TellError();

    host.viewerLife->UpdataRecoveryTime(true);
    // A yes goes on to the second dialog, so only a no ends the flow here.
    if (workSheetResult == Answer::YES) co_return host.ChangeState(State::SHOW_REVIEW);
    UndimAndEnter(State::WAIT);
}

// The review

Routine ReviewFlow::OnAnswerReview(Answer answer) {
    reviewResult = answer;
    co_await PutAway(dialogReviewConfirm);
    // Putting it off sends nothing to the server. Only the review time is updated, and
    // `DeleteRevew` is left to a yes or a no.
    if (answer == Answer::LATER) {
        WorkSheetData::instance().UpdataReviewTime();
        co_return UndimAndEnter(State::WAIT);
    }
    WorkSheetData::instance().DeleteRevew();
    if (answer == Answer::YES) {
        UserData& user = UserData::instance();
        // `TitleReviewConfirmDialog` chooses its wording by this count: once it has gone from 0 to
        // 1, the next request asks for another review.
        user.SetParam(UserData::SaveType::REVEW_NUM, user.GetParam(UserData::SaveType::REVEW_NUM) + 1);
        user.Save();
    }
    host.ChangeState(State::CONNECT_REVIEW);
}

Routine ReviewFlow::ConnectReview() {
    co_await connect().Request(ConnectType::WRITE_REVIEW, {{CSK_REVIEW_TRG_ID, TriggerData::TRIGGER_TYPE::REVIEW_FLAG},
                                                           {CSK_REVIEW_RESULT, reviewResult},
                                                           {CSK_REVIEW_OFF, 1}});
    if (!WasAnswerTaken()) co_return TellError();
    // The review page opens only once the server has taken a yes; a no just returns to `WAIT`.
    if (reviewResult == Answer::YES) Device::OpenAddress(Constants::REVIEW_URL);
    UndimAndEnter(State::WAIT);
}

}  // namespace luminar
