#include "client/ServerAnswer.h"

#include "base/Log.h"
#include "base/Result.h"
#include "base/Text.h"
#include "client/HandOut.h"
#include "core/AnswerKeys.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"

namespace luminar {
namespace {

void ReadSystem(const MyJsonObject& system, ServerAnswer& answer) {
    answer.responseCode = system.GetFieldEnum(CRK_SYSTEM_RESPONSE, ResponseCode::ERROR_COMMON);
    if (system.HasField(CRK_SYSTEM_DATE)) {
        const auto date = system.GetFieldDate(CRK_SYSTEM_DATE);
        if (!date) throw FormatError("the server's time is no date");
        GlobalData::instance().serverTime = *date;
    }
    if (system.HasField(CRK_SYSTEM_TOKEN)) answer.token = system.GetFieldString(CRK_SYSTEM_TOKEN);
}

std::optional<FinalNotice> NoticeFor(ResponseCode code, const MyJsonObject& json) {
    if (code == ResponseCode::ERROR_INHERID_USER) return FinalNotice::AccountMoved();
    if (code == ResponseCode::ERROR_FORCE_UPDATE) return FinalNotice::ForcedUpdate();
    if (code != ResponseCode::ERROR_MAINTENANCE) return std::nullopt;

    const MyJsonObject* maintenance = json[CRK_MAINTENANCE];
    if (!maintenance || maintenance->GetFieldInt(CRK_MAINTENANCE_TYPE) == 0) return std::nullopt;
    return FinalNotice::Maintenance(ReplaceAll(maintenance->GetFieldString(CRK_MAINTENANCE_BODY), "\\r\\n", "\n"));
}

}  // namespace

ServerAnswer ServerAnswer::Read(std::string_view body) {
    const MyJsonObject json(body);
    GlobalData::instance().forceVerUpVersion.clear();

    ServerAnswer answer;
    try {
        if (const MyJsonObject* system = json[CRK_SYSTEM]) ReadSystem(*system, answer);
        if (answer.responseCode == ResponseCode::SUCCESS) HandOut(json);
        answer.notice = NoticeFor(answer.responseCode, json);
    } catch (const std::exception& error) {
        Log::Warning("an answer of the server is damaged: {}", error.what());
        answer.responseCode = ResponseCode::ERROR_COMMON;
    }
    return answer;
}

}  // namespace luminar
