#include "modes/data/DailyDataMaster.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "core/save/MasterSource.h"
#include "engine/LevelData.h"
#include "modes/data/DailyGenerator.h"

namespace luminar {

namespace {

constexpr int PIECES_A_DAY_MAX = 3;

/// `firstLevel` is the number by which the source calls the lowest level.
DailyData ReadDay(const MyJsonObject& row, int firstLevel) {
    DailyData data;
    data.day = row.GetFieldInt("day");
    data.ailevel = std::max(row.GetFieldInt("ai_level"), -1) - firstLevel;
    data.selectColorType = row.GetFieldEnum<DailyData::SelectColorType>("color");
    for (int piece = 1; piece <= std::min(row.GetFieldInt("piece_no"), PIECES_A_DAY_MAX); ++piece) {
        data.pieceData.push_back(
            {row.GetFieldInt(fmt::format("p{}_x", piece)), row.GetFieldInt(fmt::format("p{}_y", piece))});
    }
    return data;
}

std::vector<DailyData> ReadBuiltInMonth(DateTime date) {
    const MyJsonObject table = MasterSource::BuiltIn(
        "DailyData/DailyData_" + date.ToString("yyyyMM"),
        {"year", "month", "day", "ai_level", "color", "piece_no", "p1_x", "p1_y", "p2_x", "p2_y", "p3_x", "p3_y"});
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
    const MyJsonObject table = MasterSource::Stored(SAVE_DATA_LABEL).value_or(MyJsonObject());
    MasterSource::ForEachRow(table, [&](const MyJsonObject& row, int) {
        if (row.GetFieldInt("year") == date.Year() && row.GetFieldInt("month") == date.Month())
            days.push_back(ReadDay(row, 0));
    });
    return days;
}

}  // namespace luminar
