/*
 * Holds the last group ranking received, together with the contest it belongs to; each block
 * replaces the one before.
 */
#include "records/data/EventRankingDataManager.h"

#include "core/MyJsonObject.h"
#include "platform/Singleton.h"

namespace luminar {

EventRankingDataManager& EventRankingDataManager::instance() {
    return Lazy<EventRankingDataManager>();
}

void EventRankingDataManager::OnWriteServerData(const MyJsonObject& block) {
    rankingList.clear();
    sort = block.GetFieldInt("sort");
    term = block.GetFieldInt("term");
    // A block without an event_id is marked NO_EVENT_ID, the same mark that Clear leaves.
    event_id = block.GetFieldInt("event_id", NO_EVENT_ID);
    for (const MyJsonObject& row : block.GetFieldList("list")) {
        rankingList.push_back({row.GetFieldInt("const_id"), row.GetFieldInt("rank"), row.GetFieldInt("score"),
                               row.GetFieldInt("subscore")});
    }
}

void EventRankingDataManager::Clear() {
    event_id = NO_EVENT_ID;
    rankingList.clear();
}

}  // namespace luminar
