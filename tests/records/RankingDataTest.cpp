/*
 * Feeds server answers through HandOut and reads them back from the singletons that hold contests,
 * teams, the player's choices and the rankings. Contests and teams are also read after a restart,
 * so they must have been stored. The ranking of players takes two steps: the answer is handed out
 * first, and CommitServerData then files it under a period.
 */
#include "client/HandOut.h"
#include "core/user/UserData.h"
#include "records/data/EventDataConst.h"
#include "records/data/EventDataMaser.h"
#include "records/data/EventRankingDataManager.h"
#include "records/data/EventUserData.h"
#include "records/data/RankingDataManager.h"
#include "tests/core/RecordTest.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Optional;

using RankingDataTest = RecordTest;
using Term = EventUserData::EVENT_DATE_TYPE;

// Keeps the order of GetDataList and any repeated id, so the tests can check both.
std::vector<int> TeamIds(int param) {
    std::vector<int> ids;
    for (const EventDataConst::Data& team : EventDataConst::instanse().GetDataList(param)) ids.push_back(team.constId);
    return ids;
}

TEST_F(RankingDataTest, ContestsAndTeamsComeBackAfterARestartInTheOrderSent) {
    HandOut(MyJsonObject(R"({"event_data":{
        "master":[{"event_id":5,"type":2,"start":"2025-04-01 00:00:00","end":"2025-04-30 23:59:59",
                   "param_1":9,"param_5":4,"title":"春","body":"a\nb"},
                  {"event_id":6,"type":7,"start":"2025-01-01 00:00:00","end":"2025-02-01 00:00:00"}],
        "const":[{"const_id":7,"type":2,"param":9,"name":"G7"},{"const_id":3,"type":2,"param":9,"name":"G3"},
                 {"const_id":8,"type":2,"param":4,"name":"Other"},{"const_id":5,"type":2,"param":9,"name":"G5"},
                 {"const_id":3,"type":2,"param":9,"name":"Again"}]}})"));
    // What follows can come only from what was stored, not from the objects that took the answer.
    Restart();

    const auto contest = EventDataMaser::instanse().GetData(5);
    ASSERT_TRUE(contest);
    EXPECT_EQ(contest->type, EventDataMaser::EVENT_TYPE::SELECT_RANKING);
    // Parameters 2 to 4 are not in the answer and read as 0, so param_5 keeps its place at index
    // 4.
    EXPECT_THAT(contest->param, ElementsAre(9, 0, 0, 0, 4));
    EXPECT_EQ(contest->start, DateTime::From(2025, 4, 1));
    EXPECT_EQ(contest->end.ToString(), "2025-04-30 23:59:59");
    EXPECT_EQ(contest->title, "春");
    // The raw string holds the JSON escape for a line break, and the body comes back with a
    // backslash and the letter n in its place.
    EXPECT_EQ(contest->body, "a\\nb");
    EXPECT_EQ(static_cast<int>(EventDataMaser::instanse().GetData(6)->type), 7) << "an unknown type is kept";
    EXPECT_FALSE(EventDataMaser::instanse().CheckLifeFreeEvent()) << "neither makes play free";

    // Team 8 belongs to set 4 and is left out. Id 3 was sent twice and is listed twice, in the
    // order sent, while a lookup by id finds the first of the two, "G3" and not "Again".
    EXPECT_THAT(TeamIds(9), ElementsAre(7, 3, 5, 3));
    EXPECT_THAT(EventDataConst::instanse().GetData(9, 3), Optional(Field(&EventDataConst::Data::const_name, "G3")));
    EXPECT_FALSE(EventDataConst::instanse().GetData(9, 8));
    EXPECT_TRUE(TeamIds(1).empty());

    // A block with teams alone leaves the contests, and replaces every team.
    HandOut(MyJsonObject(R"({"event_data":{"const":[{"const_id":1,"param":9,"name":"New"}]}})"));
    // The contests survive because the block has no "master" part. Set 4 is empty now, although
    // the new block never mentions it: the teams are replaced as a whole, not set by set.
    EXPECT_TRUE(EventDataMaser::instanse().GetData(5));
    EXPECT_THAT(TeamIds(9), ElementsAre(1));
    EXPECT_TRUE(TeamIds(4).empty());
}

TEST_F(RankingDataTest, AnAnswerReplacesThePlayersTeamsAndTheTeamRanking) {
    HandOut(MyJsonObject(R"({"event_user":{"current":{"event_id":5,"const_id":0},"before":{"event_id":3,"const_id":2}},
        "event_ranking":{"sort":4,"term":11,"list":[{"const_id":2,"rank":1,"score":30,"subscore":3},
                                                     {"const_id":4,"rank":2}]}})"));
    // The reference is kept across the second HandOut below, which changes the same object in
    // place.
    const EventUserData& teams = EventUserData::instanse();
    EXPECT_THAT(teams.GetData(Term::CURRENT), Optional(Field(&EventUserData::Data::eventId, 5)));
    // The entry for the current term exists, with event 5, but its const_id of 0 means that no
    // team was chosen. The two have to be asked separately.
    EXPECT_FALSE(teams.CurrentChoice()) << "0 is no team";
    EXPECT_FALSE(teams.GetData(Term::PREV));
    EXPECT_THAT(teams.GetData(Term::BEFORE), Optional(Field(&EventUserData::Data::constId, 2)));

    // The block names no event, so event_id falls back to NO_EVENT_ID; the second row has no score
    // and reads as 0.
    const EventRankingDataManager& ranking = EventRankingDataManager::instance();
    EXPECT_EQ(ranking.event_id, EventRankingDataManager::NO_EVENT_ID);
    EXPECT_EQ(ranking.sort, 4);
    EXPECT_THAT(ranking.GetList(), ElementsAre(Field(&EventRankingDataManager::Data::subScore, 3),
                                               Field(&EventRankingDataManager::Data::score, 0)));

    // This answer has only "prev", and the current term is gone afterwards: a term left out is
    // cleared, not kept from the answer before.
    HandOut(MyJsonObject(R"({"event_user":{"prev":{"event_id":4,"const_id":1}},"event_ranking":{"event_id":5}})"));
    EXPECT_FALSE(teams.GetData(Term::CURRENT));
    EXPECT_THAT(teams.GetData(Term::PREV), Optional(Field(&EventUserData::Data::constId, 1)));
    EXPECT_EQ(ranking.event_id, 5);
    EXPECT_TRUE(ranking.GetList().empty()) << "a block without rows leaves none";
}

TEST_F(RankingDataTest, ARankingIsFiledUnderThePeriodItWasAskedFor) {
    UserData::instance().userInfoData.userId = "1";
    RankingDataManager& rankings = RankingDataManager::instance();
    HandOut(
        MyJsonObject(R"({"ranking":{"self_rank":40,"self_score":12,"list":[{"user_id":"7","rank":1,"score":90}]}})"));
    EXPECT_FALSE(rankings.GetData(RankingDataManager::RankingType::THIS_MONTH)) << "not filed yet";
    // The same answer is filed twice, so a commit does not use it up, and nothing in the answer
    // says which period it is for. The caller must name the period it asked for.
    rankings.CommitServerData(RankingDataManager::RankingType::THIS_MONTH);
    rankings.CommitServerData(RankingDataManager::RankingType::LAST_MONTH);

    // Player 7 is in the list, but nobody has supplied his profile, so his name is empty and his
    // row still stands.
    EXPECT_THAT(rankings.GetList(RankingDataManager::RankingType::LAST_MONTH),
                ElementsAre(Field(&RankingDataManager::RankingData::Data::userName, "")));
    // The answer gives only self_rank and self_score; the id comes from UserData, which is why it
    // is set at the start.
    const auto self = rankings.GetSelfData(RankingDataManager::RankingType::THIS_MONTH);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->userId, "1");
    EXPECT_EQ(self->rank, 40);
    EXPECT_EQ(self->score, 12);

    HandOut(MyJsonObject(R"({"ranking":{"list":[]}})"));
    rankings.CommitServerData(RankingDataManager::RankingType::ALL);
    EXPECT_FALSE(rankings.GetSelfData(RankingDataManager::RankingType::ALL)) << "no rank of his own";
    rankings.Clear();
    EXPECT_FALSE(rankings.GetData(RankingDataManager::RankingType::THIS_MONTH));
}

}  // namespace
}  // namespace luminar
