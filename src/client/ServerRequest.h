#pragma once

#include <string>

#include "base/Result.h"
#include "client/RequestForm.h"
#include "core/ResponseCode.h"
#include "platform/scene/Component.h"

namespace luminar {

/// What the clients of the game server share: a form, one attempt at posting it, and the outcome. A client carries one
/// request at a time, and is used again for the next.
class ServerRequest : public Component {
public:
    /// In seconds: how long an attempt may take, and the pause before another.
    static constexpr float TIME_OUT = 30;
    static constexpr float RETRY_DELAY = 1;

    /// True while idle. The two below are final once it is true again.
    bool isDone = true;
    bool errorFlg = false;
    ResponseCode responseCode = ResponseCode::ERROR_NONE_DEFINED;

    const RequestForm& form() const { return dicTypeFormData; }
    void ClearTypeFormData() { dicTypeFormData.Clear(); }

    /// For `co_await`: until the request has ended.
    Until Done();

protected:
    void ResetOutcome();
    /// Ends when `reply` holds the body of the answer or the reason why there is none.
    Routine AwaitReply(HttpRequest request);
    /// Writes the request and its result into the debug log.
    void Trace(std::string_view kind, std::string_view url) const;

    RequestForm dicTypeFormData;
    /// Silent retries left.
    int retryCnt = 0;
    Result<Bytes> reply;
};

}  // namespace luminar
