#include "modes/data/DailyGenerator.h"

#include <array>

#include "base/DateTime.h"
#include "base/Numbers.h"
#include "core/Constants.h"
#include "modes/data/DailyDataMaster.h"

namespace luminar {

namespace {

using enum DailyData::SelectColorType;

enum PIECE_POSITION_TYPE { EASY, EASY_BOTH_COLLECT, EASY_BOTH_SCATTER, HARD_ONE_SIDE_COLLECT, HARD_ONE_SIDE_SCATTER };

/// The first days of a month are gentle, whatever their weekday.
constexpr std::array AI_LEVEL_BASE_LOW_MAP{1, 6, 18, 12, 24};
/// How much each day of the month adds to the opponent's level after the gentle days.
constexpr double AI_LEVEL_DAY_WEIGHT = 1.0;
/// A last day whose level would be above this has it halved.
constexpr int LAST_DAY_LEVEL_MAX = 39;

// By weekday, from Sunday.
constexpr std::array AI_LEVEL_BASE_WEEK_MAP{30, 0, 15, 10, 20, 5, 20};
constexpr std::array PIECE_TYPE_WEEK_MAX{EASY_BOTH_COLLECT, HARD_ONE_SIDE_SCATTER, EASY_BOTH_SCATTER, EASY_BOTH_COLLECT,
                                         EASY_BOTH_SCATTER, HARD_ONE_SIDE_COLLECT, EASY_BOTH_SCATTER};
/// A row for each third of the month.
constexpr DailyData::SelectColorType FIRST_STEP_BASE_MAP[3][7] = {
    {BLACK, SELECT, BLACK, SELECT, BLACK, SELECT, BLACK},
    {BLACK, WHITE, SELECT, BLACK, WHITE, SELECT, BLACK},
    {BLACK, WHITE, BLACK, WHITE, BLACK, WHITE, BLACK},
};

/// By family and piece: the squares to draw from, each as its column's and its row's digit. A square that is repeated
/// is drawn more often.
constexpr std::string_view PIECE_POS_MAP[][3] = {
    {"30 40 21 31 41 51 12 12 31 41 51 62 03 15 62 73 73 04 04 54 74 74 15 26 56 65 26 36 46 56 37 47",
     "47 65 56 62 15 74 36 26 04 74 30 15 51 54 37 03 31 65 46 62 21 15 73 41 12 31 41 40 51 62 21 04",
     "26 37 04 15 04 21 62 73 65 56 21 41 31 46 62 36 65 54 62 12 40 51 30 47 41 15 73 15 31 03 74 74"},
    {"20 30 21 31 02 12 12 03 15 04 04 05 15 26 26 36 27 37", "12 12 02 04 21 30 20 15 31 15 03 26 27 04 05 57 15 56",
     "31 02 15 12 30 20 04 31 26 02 26 27 04 15 37 15 36 21"},
    {"20 30 21 31 02 12 21 03 15 04 04 05 15 26 26 36 27 37", "65 46 65 47 74 62 73 56 62 57 51 56 41 50 75 72 51 40",
     "46 65 47 74 62 73 56 73 57 62 65 41 50 75 72 51 40 74"},
    {"00 10 01 11 60 70 61 71 06 16 07 17 66 76 67 77", "21 02 12 51 41 62 40 62 04 26 15 05 74 65 74 56",
     "02 15 31 21 62 40 73 50 26 03 05 03 46 72 56 74"},
    {"00 10 01 11 60 70 61 71 06 16 07 17 66 76 67 77", "65 47 56 65 36 46 27 37 62 74 73 75 12 41 04 05",
     "47 56 65 46 46 27 37 36 65 73 75 62 41 15 05 21"},
};

bool IsGentle(DateTime date) {
    return date.Day() <= Count(AI_LEVEL_BASE_LOW_MAP);
}

int LevelOf(DateTime date, int lastDay) {
    if (IsGentle(date)) return AI_LEVEL_BASE_LOW_MAP[date.Day() - 1] + date.Month() / 2;
    const int level = AI_LEVEL_BASE_WEEK_MAP[date.DayOfWeek()] + RoundToInt(date.Day() * AI_LEVEL_DAY_WEIGHT) + 1;
    return date.Day() == lastDay && level > LAST_DAY_LEVEL_MAX ? level / 2 : level;
}

DailyData::SelectColorType ColorRuleOf(DateTime date) {
    if (date.Day() % 5 == 0) return RANDOM;
    return FIRST_STEP_BASE_MAP[std::min((date.Day() - 1) / 10, 2)][date.DayOfWeek()];
}

std::vector<DailyData::PieceData> PiecesOf(DateTime date, int count) {
    constexpr int ENTRY_WIDTH = 3;
    const PIECE_POSITION_TYPE family = IsGentle(date) ? EASY : PIECE_TYPE_WEEK_MAX[date.DayOfWeek()];
    const int firstDraw = date.Day() * date.Year() * date.Month();
    const int rotation = date.Year() + date.Month() + date.Day();

    std::vector<DailyData::PieceData> pieces;
    for (int draw = firstDraw; Count(pieces) < count;) {
        const std::string_view squares = PIECE_POS_MAP[family][pieces.size()];
        const int at = draw++ % ((Count(squares) + 1) / ENTRY_WIDTH) * ENTRY_WIDTH;
        const auto square = DailyDataMaster::RotatePoint(squares[at] - '0', squares[at + 1] - '0', rotation);
        const DailyData::PieceData piece{square.x, square.y};
        if (std::ranges::count(pieces, piece.grid(), &DailyData::PieceData::grid) > 0) continue;
        pieces.push_back(piece);
        draw = firstDraw;
    }
    return pieces;
}

}  // namespace

std::vector<DailyData> GenerateDailyMonth(int year, int month) {
    const int lastDay = DateTime::DaysInMonth(year, month);
    std::vector<DailyData> days;
    for (int day = 1; day <= lastDay; ++day) {
        const DateTime date = DateTime::From(year, month, day);
        // What does not divide evenly goes to the last days.
        const int pieces =
            Constants::DAILY_PIECE_NUM / lastDay + (lastDay - day < Constants::DAILY_PIECE_NUM % lastDay);
        days.push_back({{}, day, LevelOf(date, lastDay), ColorRuleOf(date), PiecesOf(date, pieces)});
    }

    // The last gentle day must not meet the same opponent as the next.
    DailyData& lastGentle = days[AI_LEVEL_BASE_LOW_MAP.size() - 1];
    if (lastGentle.ailevel == days[lastGentle.day].ailevel) --lastGentle.ailevel;
    return days;
}

}  // namespace luminar
