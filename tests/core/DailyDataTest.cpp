/*
 * Pins down the daily puzzles: the plan generated for a month, the choice between that plan and
 * the server's, and the player's progress. Plans are compared as short texts made by Describe, and
 * server months are built by February with one member changed. Progress is followed through a
 * save, a load and a change of month.
 */
#include "base/Text.h"
#include "modes/data/DailyDataManager.h"
#include "modes/data/DailyDataMaster.h"
#include "modes/data/DailyGenerator.h"
#include "tests/core/RecordTest.h"

namespace luminar {

namespace {

using DailyDataTest = RecordTest;

/// The level, the colour rule's number and the pieces' squares.
std::string Describe(const DailyData& data) {
    std::string text = fmt::format("{} {}", data.ailevel, static_cast<int>(data.selectColorType));
    for (const auto& piece : data.pieceData) text += ' ' + Squares::MoveCode(piece.grid());
    return text;
}

/// February 2025 at level 70, with one member of its last day replaced.
MyJsonObject February(std::string_view lastDayMember) {
    std::vector<std::string> days;
    for (int day = 1; day <= 28; ++day) {
        days.push_back(fmt::format(R"({{{},"year":2025,"month":2,"day":{},"ai_level":70,"piece_no":1}})",
                                   day == 28 ? lastDayMember : R"("color":1)", day));
    }
    return MyJsonObject('[' + Join(days, ",") + ']');
}

// These plans are fixed results, so any change to the generator's arithmetic or order of draws
// shows up here. Index 4 of June 2024 is the 5th, and the last entry of February 2024 is its 29th.
TEST(DailyGenerator, PlansKnownMonths) {
    const std::vector<DailyData> january = GenerateDailyMonth(2025, 1);
    for (const auto& [day, plan] : {std::pair{1, "1 2 G5 D8"},
                                    {5, "24 3 C2 D6"},
                                    {6, "7 2 G2 C8"},
                                    {12, "43 0 F8 G6"},
                                    {30, "51 3 C1 G6 E7"},
                                    {31, "37 1 B1 C2 A3"}}) {
        EXPECT_EQ(Describe(january[day - 1]), plan) << day;
    }
    EXPECT_EQ(GenerateDailyMonth(2024, 2).back().ailevel, 25);
    EXPECT_EQ(GenerateDailyMonth(2024, 6)[4].ailevel, 26);
}

TEST(DailyGenerator, TurnsSquaresByQuarters) {
    for (const auto& [rotateType, x, y] :
         {std::tuple{0, 2, 1}, {1, 1, 5}, {2, 5, 6}, {3, 6, 2}, {5, 1, 5}, {-1, 6, 2}}) {
        const auto turned = DailyDataMaster::RotatePoint(2, 1, rotateType);
        EXPECT_EQ(std::pair(turned.x, turned.y), std::pair(x, y)) << rotateType;
    }
}

TEST_F(DailyDataTest, TheServersMonthIsUsedOnlyWhenAllOfItIsSound) {
    const DateTime date = DateTime::From(2025, 2, 1);
    DailyDataMaster::OnWriteMasterData(February(R"("piece_no":5,"p2_x":7,"p3_y":7)"));
    // Five pieces are cut to three. Coordinates left out count as 0, which gives A1, H1 and A8,
    // and the missing colour becomes 0.
    EXPECT_EQ(Describe(DailyDataMaster::CreateDailyData(date).back()), "70 0 A1 H1 A8");
    for (const char* flaw :
         {R"("day":3)", R"("month":3)", R"("ai_level":100)", R"("color":4)", R"("p1_x":8)", R"("day":"x")"}) {
        DailyDataMaster::OnWriteMasterData(February(flaw));
        // The flaw is in the 28th, yet the sound 1st also changes from level 70 to the generated
        // 2: one bad day rejects the whole month.
        EXPECT_EQ(DailyDataMaster::CreateDailyData(date).front().ailevel, 2) << flaw;
    }
}

TEST_F(DailyDataTest, ProgressBelongsToItsMonth) {
    DailyDataManager& daily = DailyDataManager::instance();
    // The first two times are no dates, and the third belongs to December, so January 1 stays
    // empty. January 31 has three pieces, so the fourth flag is ignored and 1, 0, 1 makes 2.
    daily.OnWriteServerData(MyJsonObject(R"([{"time":"2025"},{"time":"20250132"},{"time":"20241201","piece_data":"1,1"},
        {"time":"20250131","piece_data":"1,0,1,1","occupancy_max":65}])"));
    daily.Save();
    daily.Load();
    const auto lastDay = daily.GetDailyData(31);
    EXPECT_EQ(daily.GetDailyData(1)->GetPieceNum(), 0);
    EXPECT_EQ(lastDay->starGetNumMax, 2);

    SetServerTime(2025, 2, 1);
    EXPECT_TRUE(daily.CheckNextMonth());
    // February has no 31st, and a January date is no longer found. The object fetched earlier
    // keeps its own progress.
    EXPECT_EQ(daily.GetDailyData(31), nullptr);
    EXPECT_EQ(daily.GetDailyData(DateTime::From(2025, 1, 5)), nullptr);
    EXPECT_EQ(lastDay->GetPieceNum(), 2);
}

}  // namespace

}  // namespace luminar
