/*
 * Remembers which group the player chose in the current contest and the two before it, replacing
 * all three with each block.
 */
#include "records/data/EventUserData.h"

#include "core/MyJsonObject.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

std::optional<EventUserData::Data> ReadChoice(const MyJsonObject* term) {
    if (!term) return std::nullopt;
    return EventUserData::Data{term->GetFieldInt("event_id"), term->GetFieldInt("const_id")};
}

}  // namespace

EventUserData& EventUserData::instanse() {
    return Lazy<EventUserData>();
}

void EventUserData::OnWriteServerData(const MyJsonObject& block) {
    // The order must follow EVENT_DATE_TYPE, whose values GetData uses as indexes: CURRENT 0, PREV
    // 1, BEFORE 2.
    dicList = {ReadChoice(block["current"]), ReadChoice(block["prev"]), ReadChoice(block["before"])};
}

}  // namespace luminar
