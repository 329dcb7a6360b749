/*
 * Turns table rows into days and accepts a source only when its month is complete and playable.
 * The stored server table and the built-in file share ReadDay, differing in how they number
 * levels, and then face IsWholeMonth. One bad row thus rejects a source's whole month, and the
 * next source is tried. The generated month comes last and is returned without that check.
 */
#include "modes/data/DailyDataMaster.h"

#include <span>
#include <utility>

#include "base/Numbers.h"
#include "core/save/MasterSource.h"
#include "engine/LevelData.h"
#include "modes/data/DailyGenerator.h"

namespace luminar {

namespace {

using Master = DailyDataMaster;

constexpr int PIECES_A_DAY_MAX = 3;
/// The piece columns, by piece.
constexpr std::pair<const char*, const char*> PIECE_PARAM_NAMES[PIECES_A_DAY_MAX]{
    {Master::DB_PARAM_NAME_P1_X, Master::DB_PARAM_NAME_P1_Y},
    {Master::DB_PARAM_NAME_P2_X, Master::DB_PARAM_NAME_P2_Y},
    {Master::DB_PARAM_NAME_P3_X, Master::DB_PARAM_NAME_P3_Y},
};

/// `firstLevel` is the number by which the source calls the lowest level.
DailyData ReadDay(const MyJsonObject& row, int firstLevel) {
    DailyData data;
    data.day = row.GetFieldInt(Master::DB_PARAM_NAME_DAY);
    // Both sources end up counting levels from 0: a built-in 1 gives 1 - 1 = 0, and a server 0
    // stays 0. Raising anything lower to -1 first keeps the subtraction from overflowing and the
    // result negative, so that IsPlayable turns it down.
    data.ailevel = std::max(row.GetFieldInt(Master::DB_PARAM_NAME_AI_LEVEL), -1) - firstLevel;
    data.selectColorType = row.GetFieldEnum<DailyData::SelectColorType>(Master::DB_PARAM_NAME_COLOR);
    // A count of 5 is cut to 3, and a negative one becomes 0 below, because the span must not be
    // asked for more than it holds.
    const int pieces = std::min(row.GetFieldInt(Master::DB_PARAM_NAME_PIECE_NUMBER), PIECES_A_DAY_MAX);
    for (const auto& [x, y] : std::span(PIECE_PARAM_NAMES).first(std::max(pieces, 0)))
        data.pieceData.push_back({row.GetFieldInt(x), row.GetFieldInt(y)});
    return data;
}

std::vector<DailyData> ReadBuiltInMonth(DateTime date) {
    const MyJsonObject table = MasterSource::BuiltIn(
        "DailyData/DailyData_" + date.ToString("yyyyMM"),
        {Master::DB_PARAM_NAME_YEAR, Master::DB_PARAM_NAME_MONTH, Master::DB_PARAM_NAME_DAY,
         Master::DB_PARAM_NAME_AI_LEVEL, Master::DB_PARAM_NAME_COLOR, Master::DB_PARAM_NAME_PIECE_NUMBER,
         Master::DB_PARAM_NAME_P1_X, Master::DB_PARAM_NAME_P1_Y, Master::DB_PARAM_NAME_P2_X, Master::DB_PARAM_NAME_P2_Y,
         Master::DB_PARAM_NAME_P3_X, Master::DB_PARAM_NAME_P3_Y});
    std::vector<DailyData> days;
    MasterSource::ForEachRow(table, [&](const MyJsonObject& row, int) { days.push_back(ReadDay(row, 1)); });
    return days;
}

bool IsOnBoard(const DailyData::PieceData& piece) {
    return std::min(piece.x, piece.y) >= 0 && std::max(piece.x, piece.y) < Squares::BOARD_SIZE;
}

bool IsPlayable(const DailyData& data) {
    using Color = DailyData::SelectColorType;
    return HasIndex(Levels::AI_LABEL_TABLE, data.ailevel) && data.selectColorType >= Color::BLACK &&
           data.selectColorType <= Color::RANDOM && std::ranges::all_of(data.pieceData, IsOnBoard);
}

// Days must run from 1 without gap, repeat or disorder: 1, 2, 4 fails at 4, where 3 was due. A
// list that merely stops early passes the loop but fails the final count.
bool IsWholeMonth(const std::vector<DailyData>& days, DateTime date) {
    int expectedDay = 1;
    for (const DailyData& data : days) {
        if (data.day != expectedDay++ || !IsPlayable(data)) return false;
    }
    return Count(days) == DateTime::DaysInMonth(date.Year(), date.Month());
}

}  // namespace

std::vector<DailyData> DailyDataMaster::CreateDailyData(DateTime date) {
    for (const auto source : {OnReadMasterData, ReadBuiltInMonth}) {
        std::vector<DailyData> days = source(date);
        if (IsWholeMonth(days, date)) return days;
    }
    return GenerateDailyMonth(date.Year(), date.Month());
}

void DailyDataMaster::OnWriteMasterData(const MyJsonObject& table) {
    MasterSource::Store(SAVE_DATA_LABEL, table);
}

std::vector<DailyData> DailyDataMaster::OnReadMasterData(DateTime date) {
    std::vector<DailyData> days;
    // With nothing stored, the empty object yields no rows, and the empty list then fails
    // IsWholeMonth.
    const MyJsonObject table = MasterSource::Stored(SAVE_DATA_LABEL).value_or(MyJsonObject());
    MasterSource::ForEachRow(table, [&](const MyJsonObject& row, int) {
        if (row.GetFieldInt(DB_PARAM_NAME_YEAR) == date.Year() && row.GetFieldInt(DB_PARAM_NAME_MONTH) == date.Month())
            days.push_back(ReadDay(row, 0));
    });
    return days;
}

DailyDataMaster::XY DailyDataMaster::RotatePoint(int oldPosX, int oldPosY, int rotateType) {
    constexpr int LAST = Squares::BOARD_SIZE - 1;
    // The remainder is made non-negative, since -1 % 4 is -1 in C++; here it becomes 3. If LAST is
    // 7, square (2, 1) goes to (1, 5), (5, 6) and (6, 2) for the three turns.
    switch ((rotateType % 4 + 4) % 4) {
    case ROTATE_90: return {oldPosY, LAST - oldPosX};
    case ROTATE_180: return {LAST - oldPosX, LAST - oldPosY};
    case ROTATE_270: return {LAST - oldPosY, oldPosX};
    default: return {oldPosX, oldPosY};
    }
}

}  // namespace luminar
