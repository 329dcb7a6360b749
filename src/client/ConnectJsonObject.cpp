/*
 * Carries one request to the game server from form to outcome. Init fills the common fields,
 * SetTypeFormData adds the caller's, and Connect or ConnectBinary starts Send, which posts the
 * form and passes control to OnReply or OnTransportError. A reply without a notice leads to
 * Finish, which marks the request done and calls onFinish; a broken connection leads to another
 * Send, to the retry dialogs, or to Finish with ERROR_COMMON. The session token is shared by all
 * requests, so what one answer brings is sent by those initialised after it.
 */
#include "client/ConnectJsonObject.h"

#include "base/EnumName.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "client/ServerAnswer.h"
#include "core/GlobalData.h"
#include "core/device/NativeUtilLib.h"
#include "core/save/VersionDataMaster.h"
#include "core/user/UserData.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "platform/device/Device.h"
#include "platform/widgets/Panel.h"
#include "title/data/CustomerCodeData.h"
#include "ui/dialogs/AppEndDialog.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/dialogs/ConnectErrorDialog.h"
#include "ui/screen/AllFadeObject.h"

namespace luminar {
namespace {

constexpr int SPINNER_DEPTH = 9999;

struct Session {
    std::string token;
};

std::string UserAgent() {
    return fmt::format("{}; {}; {}", Device::OperatingSystem(), Device::Model(), NativeUtilLib::BundleVersion());
}

/// A moved account and maintenance are told to the player, and need no trace.
bool IsTraced(ResponseCode code) {
    return code != ResponseCode::SUCCESS && code != ResponseCode::ERROR_INHERID_USER &&
           code != ResponseCode::ERROR_MAINTENANCE;
}

}  // namespace

ConnectJsonObject& ConnectJsonObject::CreateObject(NodeOf panelRoot, DIALOG_TYPE dialogType) {
    ConnectJsonObject& request = CreateObject();
    request.panelRoot = *panelRoot;
    request.dialogType = dialogType;
    return request;
}

ConnectJsonObject& ConnectJsonObject::CreateObject() {
    auto& request = Node::CreateRoot("ConnectJsonObject").Add<ConnectJsonObject>();
    request.dialogType = DIALOG_TYPE::NON_DIALOG;
    return request;
}

const std::string& ConnectJsonObject::token() {
    return Lazy<Session>().token;
}

// The form

Until ConnectJsonObject::Request(ConnectType type, const RequestForm& fields, Action finishAction) {
    Init(type).SetTypeFormData(fields);
    // Must follow Init, which clears onFinish; set any earlier, the callback would be lost.
    onFinish = std::move(finishAction);
    return Connect();
}

ConnectJsonObject& ConnectJsonObject::Init(ConnectType type) {
    connectType = type;
    retryCnt = DEFAULT_RETRY_CNT;
    onFinish = nullptr;
    ResetOutcome();
    SetTypeFormPrefixData();
    return *this;
}

void ConnectJsonObject::SetTypeFormPrefixData() {
    const VersionDataMaster& versions = VersionDataMaster::instance();
    // An object may be used again, and without this a field of its last form, such as CSK_NAME,
    // would go out with the next request.
    ClearTypeFormData();
    if (UserData::IsRegistered()) SetTypeFormData(CSK_USER_ID, UserData::OwnId());
    SetTypeFormData({
        {CSK_APP_ID, NativeUtilLib::GetUniqueId()},
        {CSK_APP_VER, Constants::APP_VERSION},
        {CSK_OS, Constants::MOBILE_PF_CODE},
        {CSK_OS_VER, Device::OperatingSystem()},
        {CSK_DEVICE, Device::Model()},
        {CSK_SERVER_CONST_VER, GlobalData::instance().serverConstantsData.constVer},
        {CSK_MST_VER, versions.GetParam(VersionDataMaster::SaveType::MST_DATA_VER)},
        {CSK_RES_VER, versions.GetParam(VersionDataMaster::SaveType::RES_DATA_VER)},
        {CSK_TC, CustomerCodeData::instance().inheritCount},
    });
    // The token is copied into the form here, not when the form is posted: a request initialised
    // before another's answer arrives keeps the older one, on its retries too.
    if (!token().empty()) SetTypeFormData(CSK_TOKEN, token());
}

ConnectJsonObject& ConnectJsonObject::SetTypeFormData(std::string_view key, RequestForm::Value value) {
    dicTypeFormData.Set(key, std::move(value));
    return *this;
}

ConnectJsonObject& ConnectJsonObject::SetTypeFormData(const RequestForm& fields) {
    dicTypeFormData.Set(fields);
    return *this;
}

// The exchange

Until ConnectJsonObject::Connect(bool manualRetry, int retries) {
    return Begin(false, manualRetry, retries);
}

Until ConnectJsonObject::ConnectBinary(bool manualRetry, int retries) {
    return Begin(true, manualRetry, retries);
}

Until ConnectJsonObject::Begin(bool asMultipart, bool manualRetry, int retries) {
    multipart = asMultipart;
    manualRetryFlag = manualRetry;
    retryCnt = retries;
    Run(Send(0));

    if (dialogType == DIALOG_TYPE::CREATE_DIALOG) {
        if (!dialogConnect) dialogConnect = ConnectDialog::CreateHidden(DialogParent()).AtDepth(SPINNER_DEPTH);
        ShowSpinner();
    } else if (dialogConnect) {
        dialogConnect->SetActive(false);
    }
    return Done();
}

std::string ConnectJsonObject::Url() const {
    return Constants::CONNECT_URL_BASE().append(ConnectTypeData::Of(connectType).typeAction);
}

HttpRequest ConnectJsonObject::Post() const {
    if (multipart) return HttpRequest::PostMultipart(Url(), form().fields());
    // Only this kind of post describes the device in a User-Agent header; the multipart one above
    // goes without.
    return HttpRequest::PostForm(Url(), form().fields(), {.headers = {{"User-Agent", UserAgent()}}});
}

Routine ConnectJsonObject::Send(float delay) {
    isDone = false;
    Log::Debug("Connect Start = {}", ConnectTypeData::Of(connectType).name);
    if (delay > 0) co_await Seconds(delay);
    co_await AwaitReply(Post());
    // An answer that holds an error code still goes to OnReply; only a failed exchange uses up
    // retries.
    if (reply) {
        OnReply();
    } else {
        OnTransportError();
    }
}

void ConnectJsonObject::OnReply() {
    const ServerAnswer answer = ServerAnswer::Read(AsText(*reply));
    // Stored before Finish, because onFinish may start the next request, and its Init reads the
    // token.
    if (answer.token) Lazy<Session>().token = *answer.token;
    responseCode = answer.responseCode;
    errorFlg = responseCode != ResponseCode::SUCCESS;
    if (answer.maintenanceStart) maintenanceStart = answer.maintenanceStart;
    if (answer.maintenanceEnd) maintenanceEnd = answer.maintenanceEnd;
    if (answer.updateAppText) updateAppText = *answer.updateAppText;
    if (IsTraced(responseCode)) Trace(ConnectTypeData::Of(connectType).name, Url());

    if (!answer.notice) return Finish();
    answer.notice->Show(DialogParent());
    // Finish is not reached when there is a notice, so the spinner has to be hidden here.
    if (dialogType == DIALOG_TYPE::CREATE_DIALOG) HideSpinner();
}

// With 1 retry, the first failure lowers retryCnt to 0 and sends again after RETRY_DELAY; the
// second finds 0 and asks the player, or ends the request if manualRetryFlag is false. So there
// are two posts before anyone is told.
void ConnectJsonObject::OnTransportError() {
    if (retryCnt > 0) {
        --retryCnt;
        Run(Send(RETRY_DELAY));
    } else if (manualRetryFlag) {
        AskForRetry();
    } else {
        responseCode = ResponseCode::ERROR_COMMON;
        errorFlg = true;
        Finish();
    }
}

void ConnectJsonObject::Finish() {
    Log::Debug("Connect End");
    // Set before the callback: set after it, it could mark as done a request that the callback has
    // just started on this object.
    isDone = true;
    // Before the callback, so that a request which the callback starts keeps the spinner.
    if (dialogType == DIALOG_TYPE::CREATE_DIALOG) HideSpinner();
    onFinish();
}

// The spinner and the dialogs

Node& ConnectJsonObject::DialogParent() {
    // A request made without a panel gets its own on the first dialog, one step below the depth of
    // the fade.
    if (!panelRoot) {
        panelRoot = Node::CreateRoot("PanelConnect");
        panelRoot->Add<Panel>(AllFadeObject::PANEL_DEPTH - 1);
    }
    return panelRoot;
}

// As CALL_DIALOG, the spinner is not hidden by Finish and can outlast the request; AskForRetry
// still hides it while its question is up.
void ConnectJsonObject::SetDisplay(ConnectDialog& spinner) {
    dialogConnect = spinner;
    dialogType = DIALOG_TYPE::CALL_DIALOG;
}

void ConnectJsonObject::ShowSpinner() {
    if (dialogConnect) Run(dialogConnect->Show(FADE_TIME));
}

void ConnectJsonObject::HideSpinner() {
    if (dialogConnect) dialogConnect->StartHide(FADE_TIME);
}

// isDone stays false while the question is up, so the caller keeps waiting through as many retries
// as the player asks for.
void ConnectJsonObject::AskForRetry() {
    if (!connectErrorDialog) {
        connectErrorDialog =
            ConnectErrorDialog::CreateHidden(DialogParent(), Bind(this, &ConnectJsonObject::OnClickRetry),
                                             Bind(this, &ConnectJsonObject::OnClickGiveUp));
    }
    connectErrorDialog->DebugSetMessage(reply.error().empty()
                                            ? "Error Time Out"
                                            : fmt::format("[URL]{}\n[code]{} {}\n[msg]{}", Url(),
                                                          EnumName(responseCode), ToInt(responseCode), reply.error()));
    Run(connectErrorDialog->Show(true, 0));
    HideSpinner();
}

void ConnectJsonObject::OnClickRetry() {
    // retryCnt is still 0 here, so if this post fails too, the player is asked again with no
    // silent retry between.
    Run(Send(RETRY_DELAY));
    Run(connectErrorDialog->Hide());
    ShowSpinner();
}

// Giving up leads to a second question: quit, or go back to the first dialog. Neither answer calls
// Finish, so the caller is not told of a failure from here.
void ConnectJsonObject::OnClickGiveUp() {
    if (!appEndDialog) {
        appEndDialog = AppEndDialog::CreateHidden(DialogParent(), Bind(this, &ConnectJsonObject::OnClickQuit),
                                                  Bind(this, &ConnectJsonObject::OnClickStay));
    }
    Run(connectErrorDialog->Hide());
    Run(appEndDialog->Show(true, FADE_TIME));
}

void ConnectJsonObject::OnClickQuit() {
    Run(appEndDialog->Hide());
    Application::Quit();
}

void ConnectJsonObject::OnClickStay() {
    Run(appEndDialog->Hide());
    Run(connectErrorDialog->Show(true, FADE_TIME));
}

}  // namespace luminar
