/*
 * Posts a form to the icon address, repeats attempts that bring no body, and puts a usable icon
 * into the UserIconCache. The order of calls is Init, SetTypeFormData for the target user, then
 * Connect.
 */
#include "client/icons/ConnectBinaryObject.h"

#include "base/Log.h"
#include "client/icons/IconAnswer.h"
#include "client/icons/UserIconCache.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "platform/scene/Node.h"

namespace luminar {
namespace {

/// An icon, and room for the blocks before it.
constexpr std::size_t ANSWER_SIZE_MAX = UserIconCache::ICON_BYTES_MAX + 1024;

std::string Url() {
    return Constants::CONNECT_URL_BASE() + "index.php/bin/gicon";
}

}  // namespace

ConnectBinaryObject& ConnectBinaryObject::CreateObject(Node& parent) {
    return parent.CreateChildWith<ConnectBinaryObject>("ConnectBinaryObject");
}

void ConnectBinaryObject::Init(ConnectType type) {
    connectType = type;
    ResetOutcome();
    SetTypeFormPrefixData();
}

void ConnectBinaryObject::SetTypeFormPrefixData() {
    // Replaces the whole form, so fields set before Init are lost.
    dicTypeFormData = {{CSK_USER_ID, UserData::OwnId()},
                       {CSK_SERVER_CONST_VER, GlobalData::instance().serverConstantsData.constVer}};
}

Until ConnectBinaryObject::Connect(int retries) {
    retryCnt = retries;
    Run(Send());
    return Done();
}

Routine ConnectBinaryObject::Send() {
    isDone = false;
    Log::Debug("Connect Start connectType:GET_ICON");
    while (true) {
        co_await AwaitReply(HttpRequest::PostForm(Url(), form().fields(), {.sizeLimit = ANSWER_SIZE_MAX}));
        // Any body ends the loop, even one that reports an error. With 3 retries there are at most
        // 4 attempts.
        if (reply || retryCnt <= 0) break;
        --retryCnt;
        co_await Seconds(RETRY_DELAY);
    }

    isDone = true;
    // Failure is assumed first and overwritten by OnReply. No await lies between `isDone` and that
    // call, so a waiting routine does not resume on the interim outcome.
    responseCode = ResponseCode::ERROR_COMMON;
    errorFlg = true;
    if (reply) OnReply();
    Trace("GET_ICON", Url());
    Log::Debug("Connect End");
}

void ConnectBinaryObject::OnReply() {
    const IconAnswer answer = IconAnswer::Read(*reply);
    responseCode = answer.responseCode;
    errorFlg = answer.failed;

    // The icon is filed under the id in the form, so the form must not change while the request
    // runs.
    const std::string* targetId = form().Find(CSK_TARGET_USER_ID);
    if (!answer.HasUsableIcon() || !targetId || *targetId == Constants::NONE_SET_USER_ID) return;
    UserIconCache::instance().SetCache(*targetId, answer.iconVer, answer.iconState, answer.image);
}

}  // namespace luminar
