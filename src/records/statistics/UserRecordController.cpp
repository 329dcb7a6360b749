/*
 * Runs the record screen for one user, from building its viewers to leaving it. `StartInit`
 * settles whose records are wanted, creates the viewers, fetches the data if the user is someone
 * else, and only then lets `ShowUser` fill them. The user id is kept as a member because leaving
 * needs it again.
 */
#include "records/statistics/UserRecordController.h"

#include "client/TransitionController.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"
#include "records/data/RecordsRequest.h"
#include "records/statistics/UserRecordInfoViewer.h"
#include "records/statistics/UserRecordListViewer.h"

namespace luminar {
namespace {

constexpr float VIEWER_INFO_Y = 250;
constexpr float VIEWER_LIST_Y = -120;

}  // namespace

Routine UserRecordController::StartInit() {
    targetUserId = RecordsRequest::instance().targetUserId;
    // An empty request means the player's own records.
    if (targetUserId.empty()) targetUserId = UserData::OwnId();

    const int depth =
        CreateSetting(Header::CaptionType::USER_RECORD, Bind(this, &UserRecordController::StartToPrevScene));
    viewerInfo = UserRecordInfoViewer::Create(panelCenter).At(AboveList(0, VIEWER_INFO_Y)).AtDepth(depth);
    // The list gets a panel one above the centre panel, and takes up whatever extra height the
    // screen offers.
    viewerList = UserRecordListViewer::Create(panelCenter, panelCenter->depth + 1,
                                              UserRecordListViewer::DEFAULT_HEIGHT + ExtraHeight())
                     .At(ListPos(VIEWER_LIST_Y))
                     .AtDepth(depth);

    // The cover lifts during the request, which may have to ask whether to try again.
    Run(Uncover());
    // The player's own sheet is filled without asking the server.
    if (!UserData::IsOwnId(targetUserId)) {
        const RequestForm form{{CSK_TARGET_USER_ID, targetUserId}, {CSK_ICON_VER, 0}, {CSK_RECORD_FLG, "1"}};
        co_await connectObject->Request(ConnectType::GET_USER_INFO, form);
    }
    ShowUser();
}

void UserRecordController::ShowUser() {
    // A missing profile leaves the name plate as it was created; the list is filled either way.
    if (const auto profile = GlobalData::instance().GetUserInfo(targetUserId)) {
        viewerInfo->SetUser(targetUserId, profile->GetUserName(GameMode::ALL));
    }
    viewerList->SetData(targetUserId);
}

Routine UserRecordController::StartToPrevScene() {
    // Done before the scene change, while this controller and its user id still exist.
    UserRecord::instanse().DeleteOtherData(targetUserId);
    co_await TransitionController::LeaveTo(TransitionController::prevScene());
}

}  // namespace luminar
