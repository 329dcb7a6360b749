#pragma once

#include "records/RecordsScreen.h"
#include "records/data/EventRankingDataManager.h"
#include "records/data/RankingDataManager.h"
#include "records/data/RecordsRequest.h"

namespace luminar {

class EventRankingListViewer;
class RankingEventInfoDialog;
class RankingListViewer;
class RankingPeriodTabs;
class RankingUserRecordDialog;

/// The ranking screen. It has a page for the players and one for the teams of a contest, and fetches a ranking each
/// time another is chosen. `RecordsRequest` says at which page it opens.
class RankingController final : public RecordsScreen {
public:
    using PageType = RecordsRequest::PageType;
    /// The values of these five are the server's.
    enum class RankingCategory { POINT = 2, OCCUPANCY = 12 };
    enum class RankingDisplayType { ALL = 1, FRIEND = 2 };
    enum class RankingDisplayNumber { SHORT = 5, LONG = 100 };
    enum class EventSort { ALL = 3, AVERAGE = 4 };
    enum class EventTerm { CURRENT = 11, PREV = 12, BEFORE = 13 };

    static Component& BuildScene() { return CreateScene<RankingController>(); }

private:
    /// Another ranking can be chosen in WAIT only.
    enum class State {
        INIT,
        INIT_NORMAL,
        INIT_EVENT,
        WAIT,
        VIEW_MESSAGE,
        VIEW_RECORD,
        CONNECT_GET_RANKING_NORMAL,
        CONNECT_GET_RANKING_EVENT,
        CONNECT_GET_RANKING_NORMAL_LAST,
        DIALOG_EVENT_INFO,
        TO_TITLE
    };

    struct PlayerQuery {
        RankingDataManager::RankingType rankingType = RankingDataManager::RankingType::THIS_MONTH;
        /// Every ranking that the screen asks for is one of occupancy.
        RankingCategory rankingCategory = RankingCategory::OCCUPANCY;
        RankingDisplayType rankingDisplayType = RankingDisplayType::ALL;
        RankingDisplayNumber rankingDisplayNumber = RankingDisplayNumber::SHORT;
    };

    void Start() override { Run(StartInit()); }
    Routine StartInit();
    int CreatePageChoice(int depth);
    void CreateLists(int depth);
    void CreateDialogs();
    void SetPageType();
    bool HasContest() const;

    void ChangeState(State next);
    void ChangeStateConnect();
    void OnClickTopButton(int id);
    void OnClickButtonTab(int index);
    void OnClickButtonMoreDisplay();
    void OnClickArrow();
    void OnClickInfo();

    /// Files the answer under the query's period.
    Routine GetRanking(PlayerQuery asked, State nextState);
    Routine GetRankingEvent();
    Routine ToConnectError(ResponseCode code);
    void ShowRecordDialog(std::string userId);
    Routine HideRecordDialog();
    void HideEventInfoDialog();

    State state = State::INIT;
    PlayerQuery query;
    EventSort eventSort = EventSort::ALL;
    EventTerm eventTerm = EventTerm::CURRENT;
    int currentEventId = EventRankingDataManager::NO_EVENT_ID;
    /// The periods last asked for. A tab tapped while a request runs lights up without being asked for, so a page
    /// lights its own again when it is turned to.
    int currentTabNormal = 1;
    int currentTabEvent = 0;
    /// The contest's dialog has opened by itself during this visit.
    bool eventInfoDialogFlag = false;

    Ref<CommonNGUILabel> labelTitle;
    Ref<RankingPeriodTabs> normalButtonTopList;
    Ref<RankingPeriodTabs> eventButtonTopList;
    Ref<RankingListViewer> viewerList;
    Ref<EventRankingListViewer> eventViewerList;
    Ref<CommonNGUIButtonBottom> buttonInfo;
    Ref<RankingUserRecordDialog> dialogRecord;
    Ref<RankingEventInfoDialog> eventInfoDialog;
};

}  // namespace luminar
