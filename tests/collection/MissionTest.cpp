/*
 * Walks a table of mission types, bringing the records of each to one short of its target and then
 * to the target. The entries write server-style JSON, or a flag, into the singletons that hold
 * those records; MissionDataManager then works out what is cleared, and a real list row shows
 * whether the picture has opened. Clears build up within one run, so the order of the table
 * matters.
 */
#include <fmt/format.h>

#include "base/Numbers.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/data/MissionDataManager.h"
#include "collection/list/CollectionListMissionContainer.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/user/UserRecord.h"
#include "friends/data/FriendDataManager.h"
#include "modes/data/ArcadeData.h"
#include "records/data/RankingDataManager.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using enum MissionDataMaster::MissionType;

constexpr int TARGET = 3;
constexpr int FIRST_PICTURE = 101;

/// Sets the player's records, as the server sends them, to stand at a count.
using Progress = std::function<void(int count)>;

// The lambda copies both strings, because the table below keeps it long after the arguments are
// gone. With "daily_all", "win" and 3 it sends {"daily_all":{"win":3}}; a doubled brace is how fmt
// writes a literal one.
Progress Statistic(std::string mode, std::string field) {
    return [=](int count) {
        UserRecord::instanse().ReadOwnRecords(MyJsonObject(fmt::format(R"({{"{}":{{"{}":{}}}}})", mode, field, count)));
    };
}

void Ladder(int level, std::string_view field, int value) {
    ArcadeData::instance().OnWriteServerData(
        MyJsonObject(fmt::format(R"([{{"level":{},"{}":{}}}])", level, field, value)));
}

// Entries must follow the enum's numbers from 0, since the test expects ToInt(type) + 1 clears
// after each. None may bring a later mission to its target. The field text of
// CHALLENGE_WIN_COLOR_BOTH spans two JSON members: black wins stay at 5 while white wins go from 0
// to 1 at the target, so black wins alone must not clear it.
const std::pair<MissionDataMaster::MissionType, Progress> MISSIONS[] = {
    {CHALLENGE_GET_STAR_NUMBER, [](int count) { Ladder(1, "get_star_max", count); }},
    {CHALLENGE_WIN_PERFECT_NUMBER, Statistic("challenge_all", "win_perfect")},
    {CHALLENGE_WIN_COLOR_BOTH,
     [](int count) { Statistic("challenge_all", R"(win_black":5,"win_white)")(count == TARGET); }},
    {DAILY_PLAY_NUMBER, Statistic("daily_all", "play")},
    {DAILY_WIN_NUMBER, Statistic("daily_all", "win")},
    {DAILY_WINNING_STREAK_NUMBER, Statistic("daily_all", "seq_max")},
    {TOURNAMENT_PLAY_NUMBER, Statistic("tournament", "play")},
    {TOURNAMENT_WIN_NUMBER, Statistic("tournament", "win")},
    {TOURNAMENT_WINNING_STREAK_NUMBER, Statistic("tournament", "seq_max")},
    {FREE_PLAY_NUMBER, Statistic("freematch", "play")},
    {FREE_WIN_NUMBER, Statistic("freematch", "win")},
    {FREE_WINNING_STREAK_NUMBER, Statistic("freematch", "seq_max")},
    {FRIEND_INVITE, [](int count) { GlobalData::instance().friendInvitationFlag = count == TARGET; }},
    {FRIEND_aikotoFACE_TO_FACE, Statistic("local_all", "play")},
    {FRIEND_WATCHWORD, Statistic("password", "play")},
    {FRIEND_REGISTRATION_NUMBER,
     [](int count) {
         // Friend 9 has status 5 and must not count: at 2 the list holds three people, yet the
         // mission stays open.
         std::string list = R"([{"id":9,"status":5})";
         for (int id = 1; id <= count; ++id) list += fmt::format(R"(,{{"id":{},"status":10}})", id);
         FriendDataManager::instance().ReadResponce(MyJsonObject(list + "]"));
     }},
    {RANKING_THIS_MONTH_IN,
     [](int count) {
         // A lower rank is better, so the count is turned round: 2 gives rank 4, outside the
         // target of 3, and 3 gives rank 3, just inside.
         RankingDataManager::instance().OnWriteServerData(
             MyJsonObject(fmt::format(R"({{"self_rank":{}}})", 2 * TARGET - count)));
         RankingDataManager::instance().CommitServerData(RankingDataManager::RankingType::LAST_MONTH);
     }},
    {CHALLENGE_WIN_LEVEL, [](int count) { Ladder(count, "win_white", 1); }},
};

/// A mission of each type with a picture of its own, and one more picture that no mission unlocks.
class MissionTest : public KitTest {
protected:
    MissionTest() {
        std::string pictures = R"([{"collection_id":99,"collection_type":2})";
        std::string missions;
        for (const auto& [type, progress] : MISSIONS) {
            const int id = FIRST_PICTURE + ToInt(type);
            pictures += fmt::format(R"(,{{"collection_id":{},"collection_type":2}})", id);
            missions += fmt::format(R"(,{{"mission_id":{0},"mission_type":{1},"param":{2},"collection_id":{0}}})", id,
                                    ToInt(type), TARGET);
        }
        CollectionDataMaster::OnWriteMasterData(MyJsonObject(pictures + "]"));
        // Each mission was added with a comma in front, so the first character is cut off. The
        // pictures need no such cut, as theirs follow picture 99.
        MissionDataMaster::OnWriteMasterData(MyJsonObject("[" + missions.substr(1) + "]"));
    }

    /// Whether the picture's row, which has no thumbnail, is open and takes a tap.
    bool CanBeChosen(int id) {
        bool chosen = false;
        auto& row = CollectionListMissionContainer::Create(
            panel, nullptr, CollectionDataManager::instanse().GetCollectionData(id), [&](int) { chosen = true; });
        Tap({0, 0});
        EXPECT_EQ(CountVisible("unacquired_mark"), chosen ? 0 : 1);
        // The row is removed before the next call, whose tap and count of marks are meant for a
        // single row.
        row.node().Destroy();
        StepFrames();
        return chosen;
    }
};

TEST_F(MissionTest, EachTypeClearsAtItsTargetAndUnlocksOnlyItsOwnPicture) {
    MissionDataManager& missions = MissionDataManager::instance();
    for (const auto& [type, progress] : MISSIONS) {
        SCOPED_TRACE(MissionDataManager::GetMissionClearInfo(type, TARGET));
        progress(TARGET - 1);
        // Earlier missions are committed by now, so an empty list also shows that they are not
        // reported again.
        EXPECT_THAT(missions.CheckClearMission(), testing::IsEmpty());
        EXPECT_FALSE(CanBeChosen(FIRST_PICTURE + ToInt(type)));

        progress(TARGET);
        missions.CommitCheckClearMission(missions.CheckClearMission());
        EXPECT_EQ(missions.GetClearNum(), ToInt(type) + 1);
        EXPECT_TRUE(CanBeChosen(FIRST_PICTURE + ToInt(type)));
    }
    EXPECT_FALSE(CanBeChosen(99));
}

}  // namespace
}  // namespace luminar
