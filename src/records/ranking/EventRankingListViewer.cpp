/*
 * Rebuilds the rows from the ranking last received and marks the player's own team. Reload finds
 * the contest by the ranking's event_id and passes its first parameter to the rows as the key for
 * the team names, so the ranking must have arrived before the call.
 */
#include "records/ranking/EventRankingListViewer.h"

#include "records/data/EventDataMaser.h"
#include "records/ranking/EventRankingListContainer.h"

namespace luminar {
namespace {

constexpr int TAB_DEFAULT_WIDTH = 300;

}  // namespace

void EventRankingListViewer::Init(int scrollPanelDepth, int listHeight) {
    InitList(scrollPanelDepth, listHeight, TAB_DEFAULT_WIDTH, {"tab_text_overall_jp", "tab_text_averagel_jp"});
}

void EventRankingListViewer::Reload(EventUserData::EVENT_DATE_TYPE term) {
    ClearRows();
    const EventRankingDataManager& ranking = EventRankingDataManager::instance();
    if (const auto contest = EventDataMaser::instanse().GetData(ranking.event_id)) {
        // Without a choice in that term no team is his, not even one whose id is -1.
        const auto choice = EventUserData::instanse().GetData(term);
        for (const EventRankingDataManager::Data& team : ranking.GetList()) {
            AddRow<EventRankingListContainer>(contest->param[0], team, choice && choice->constId == team.constId);
        }
    }
    // Outside the condition, so that a list left without rows is laid out as well.
    LayOutRows();
}

}  // namespace luminar
