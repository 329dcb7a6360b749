/*
 * Turns the JSON body of an answer into a ServerAnswer, and on the way writes the server's time
 * and, after a success, the blocks into shared state. The system block is read first, since its
 * response code decides whether HandOut runs and which notice ReadFinal picks.
 */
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
        // Throwing here gives up the answer before its token is read and before a block is handed
        // out.
        if (!date) throw FormatError("the server's time is no date");
        GlobalData::instance().serverTime = *date;
    }
    if (system.HasField(CRK_SYSTEM_TOKEN)) answer.token = system.GetFieldString(CRK_SYSTEM_TOKEN);
}

/// A time that is no date is passed over: the notice matters more than when it says the maintenance ends.
void ReadMaintenance(const MyJsonObject& maintenance, ServerAnswer& answer) {
    answer.maintenanceStart = maintenance.GetFieldDate(CRK_MAINTENANCE_START);
    answer.maintenanceEnd = maintenance.GetFieldDate(CRK_MAINTENANCE_END);
    // Type 0 makes no notice, though the two times above are kept.
    if (maintenance.GetFieldInt(CRK_MAINTENANCE_TYPE) == 0) return;
    // The text carries a line break as four characters, backslash, r, backslash, n, which become
    // one real newline.
    answer.notice =
        FinalNotice::Maintenance(ReplaceAll(maintenance.GetFieldString(CRK_MAINTENANCE_BODY), "\\r\\n", "\n"));
}

void ReadFinal(const MyJsonObject& json, ServerAnswer& answer) {
    switch (answer.responseCode) {
    case ResponseCode::ERROR_INHERID_USER: answer.notice = FinalNotice::AccountMoved(); break;
    case ResponseCode::ERROR_MAINTENANCE:
        if (const MyJsonObject* maintenance = json[CRK_MAINTENANCE]) ReadMaintenance(*maintenance, answer);
        break;
    case ResponseCode::ERROR_FORCE_UPDATE:
        // Kept, though the notice has a wording of its own.
        if (const MyJsonObject* update = json[CRK_UPDATE_APP]; update && update->HasField(CRK_UPDATE_APP_TEXT))
            answer.updateAppText = update->GetFieldString(CRK_UPDATE_APP_TEXT);
        answer.notice = FinalNotice::ForcedUpdate();
        break;
    default: break;
    }
}

}  // namespace

ServerAnswer ServerAnswer::Read(std::string_view body) {
    const MyJsonObject json(body);
    // Emptied before the blocks are read, so that a version from an earlier answer does not linger
    // when this one names none.
    GlobalData::instance().forceVerUpVersion.clear();

    ServerAnswer answer;
    try {
        if (const MyJsonObject* system = json[CRK_SYSTEM]) ReadSystem(*system, answer);
        if (answer.responseCode == ResponseCode::SUCCESS) HandOut(json);
        ReadFinal(json, answer);
    } catch (const std::exception& error) {
        Log::Warning("an answer of the server is damaged: {}", error.what());
        // Just the code is overwritten: a token or time read before the damage stays in the
        // answer.
        answer.responseCode = ResponseCode::ERROR_COMMON;
    }
    return answer;
}

}  // namespace luminar
