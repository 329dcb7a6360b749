/*
 * Posts the loss of a stored game and returns the running request without waiting for it.
 */
#include "client/LossReport.h"

#include "client/ConnectJsonObject.h"
#include "match/data/BreakPlayData.h"

namespace luminar {

ConnectJsonObject* SetConnectObject(const BreakPlayData& record, NodeOf parent) {
    const auto report = record.MakeLossReport();
    if (!report) return nullptr;

    // By `LossReport::Request`.
    constexpr ConnectType TYPES[]{ConnectType::LEAVE_ROOM, ConnectType::END_GAME_DAILY, ConnectType::END_GAME_CHALLENGE};
    // The enum's value is the index, so TYPES must keep its order: 1 gives END_GAME_DAILY.
    ConnectJsonObject& request = ConnectJsonObject::CreateObject(parent).Init(TYPES[static_cast<int>(report->request)]);
    for (const FormField& field : report->form) request.SetTypeFormData(field.name, field.value);
    request.Connect();
    return &request;
}

}  // namespace luminar
