/*
 * Keeps the switches of the latest answer by trigger, clearing the old ones first so that one left
 * out reads as 0.
 */
#include "title/data/TriggerData.h"

#include "core/MyJsonObject.h"
#include "platform/Singleton.h"

namespace luminar {

TriggerData& TriggerData::instance() {
    return Lazy<TriggerData>();
}

void TriggerData::OnWriteServerData(const MyJsonObject& array) {
    triggerList.clear();
    for (const MyJsonObject& trigger : array.list)
        triggerList[trigger.GetFieldEnum<TRIGGER_TYPE>("id")] = trigger.GetFieldInt("enable");
}

}  // namespace luminar
