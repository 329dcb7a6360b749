#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "client/ConnectType.h"
#include "client/ServerRequest.h"
#include "ui/view/NodeOf.h"

namespace luminar {

class AppEndDialog;
class ConnectDialog;
class ConnectErrorDialog;

/// A request to the game server. It shows a spinner, tries again when the connection fails, and hands the answer's
/// blocks to their owners before it ends. Maintenance, a forced update and a moved account are final: it shows their
/// notice and never ends. It goes with its scene.
///
///     connect = ConnectJsonObject::CreateObject(panelDialog);
///     co_await connect->Request(ConnectType::CHANGE_NAME, {{CSK_NAME, name}});
///     if (connect->errorFlg) co_await ShowMessage(ErrorText(connect->responseCode));
class ConnectJsonObject final : public ServerRequest {
public:
    using ConnectType = luminar::ConnectType;

    /// Whose spinner turns: the request's own, the caller's, or none.
    enum class DIALOG_TYPE { CREATE_DIALOG, CALL_DIALOG, NON_DIALOG };

    static constexpr int DEFAULT_RETRY_CNT = 1;

    /// The spinner and the dialogs appear under `panelRoot`.
    static ConnectJsonObject& CreateObject(NodeOf panelRoot, DIALOG_TYPE dialogType = DIALOG_TYPE::CREATE_DIALOG);
    /// For a request that belongs to no screen: it has no spinner, and its dialogs appear above the whole scene.
    static ConnectJsonObject& CreateObject();

    /// The latest that the server has issued; empty before its first answer. Never log it.
    static const std::string& token();

    /// `Init`, `SetTypeFormData` and `Connect` in one. It is under way at once, whether it is awaited or not.
    Until Request(ConnectType type, const RequestForm& fields = {}, Action finishAction = {});

    /// Forgets the last request, `onFinish` included, and starts the form with the fields that every request has.
    ConnectJsonObject& Init(ConnectType type);
    void SetTypeFormPrefixData();
    ConnectJsonObject& SetTypeFormData(std::string_view key, RequestForm::Value value);
    ConnectJsonObject& SetTypeFormData(const RequestForm& fields);

    void SetDisplayType(DIALOG_TYPE type) { dialogType = type; }
    void SetDisplay(ConnectDialog& spinner);

    /// When the silent retries are spent, the player is asked whether to try again; without `manualRetry` the request
    /// fails with ERROR_COMMON instead. The result may be awaited.
    Until Connect(bool manualRetry = true, int retries = DEFAULT_RETRY_CNT);
    /// The same for a form that holds a file.
    Until ConnectBinary(bool manualRetry = true, int retries = DEFAULT_RETRY_CNT);

    ConnectType connectType = ConnectType::NONE;
    /// Called when the request has ended. It may start the next one.
    Action onFinish;

    /// What the last final answer said besides its notice. Each stays until an answer says it again.
    std::optional<DateTime> maintenanceStart;
    std::optional<DateTime> maintenanceEnd;
    std::string updateAppText;

private:
    Until Begin(bool asMultipart, bool manualRetry, int retries);
    std::string Url() const;
    HttpRequest Post() const;
    Routine Send(float delay);
    void OnReply();
    void OnTransportError();
    void Finish();

    Node& DialogParent();
    void ShowSpinner();
    void HideSpinner();
    void AskForRetry();
    void OnClickRetry();
    void OnClickGiveUp();
    void OnClickQuit();
    void OnClickStay();

    bool manualRetryFlag = true;
    bool multipart = false;
    DIALOG_TYPE dialogType = DIALOG_TYPE::CREATE_DIALOG;

    Ref<Node> panelRoot;
    Ref<ConnectDialog> dialogConnect;
    Ref<ConnectErrorDialog> connectErrorDialog;
    Ref<AppEndDialog> appEndDialog;
};

}  // namespace luminar
