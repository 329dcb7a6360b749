/*
 * Builds one list of days for the server's current month and lays the player's progress over it.
 * The bare days come from DailyDataMaster; progress comes from the server's block, or from a saved
 * record in OnRead. The block is kept, so that a lookup after the month has turned can rebuild
 * without a new fetch. Lookup relies on day N standing at index N - 1.
 */
#include "modes/data/DailyDataManager.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/save/MasterSource.h"
#include "modes/data/ArcadeDataManager.h"
#include "modes/data/DailyDataMaster.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

// Year and month must both match, or March of one year would pass for March of the next.
bool IsInServerMonth(DateTime date) {
    const DateTime now = GlobalData::instance().serverTime;
    return date.Year() == now.Year() && date.Month() == now.Month();
}

// Reads what OnWrite stores for a day after its number, in the same order. Pieces beyond the day's
// plan go into a throwaway, since their flags must still be consumed: with three stored and two
// planned, the third pair is read and lost.
void ReadProgress(BinaryReader& reader, DailyData& data) {
    const int storedPieces = reader.ReadCount();
    for (int index = 0; index < storedPieces; ++index) {
        DailyData::PieceData dropped;
        DailyData::PieceData& piece = HasIndex(data.pieceData, index) ? data.pieceData[index] : dropped;
        piece.flgGet = reader.ReadBool();
        piece.flgNew = reader.ReadBool();
    }
    data.starGetNumMax = std::clamp(reader.ReadInt32(), 0, ArcadeDataManager::STAR_MAX);
    data.occupationMax = reader.ReadInt32();
    data.occupationAverage = reader.ReadInt32();
    data.ReadCounts(reader);
}

}  // namespace

DailyDataManager& DailyDataManager::instance() {
    return Lazy<DailyDataManager>();
}

void DailyDataManager::OnSetDefault() {
    BuildMonth();
    updataFlg = true;
}

void DailyDataManager::BuildMonth() {
    dateTime = GlobalData::instance().serverTime;
    dailyDataList.clear();
    for (DailyData& data : DailyDataMaster::CreateDailyData(dateTime))
        dailyDataList.push_back(std::make_shared<DailyData>(std::move(data)));
}

void DailyDataManager::OnWriteServerData(const MyJsonObject& data) {
    serverData = data;
    Rebuild();
}

void DailyDataManager::Rebuild() {
    BuildMonth();
    MasterSource::ForEachRow(serverData, [&](const MyJsonObject& element, int) { ReadResult(element); });
}

// In March 2024, a time of "20240307" passes the prefix test and its next two digits give day 7.
// Rows of other months are skipped, and an unreadable day becomes 0, for which FindDay returns
// null.
void DailyDataManager::ReadResult(const MyJsonObject& element) {
    const std::string time = element.GetFieldString("time");
    const std::string month = dateTime.ToString("yyyyMM");
    if (!time.starts_with(month)) return;
    const auto data = FindDay(ParseInt(time.substr(month.size(), 2)).value_or(0));
    if (!data) return;

    const std::vector<std::string> won = Split(element.GetFieldString("piece_data"), ',');
    // The shorter list ends the loop: a piece without an entry keeps its flag as built, and
    // surplus entries are ignored.
    for (int index = 0; index < std::min(Count(won), Count(data->pieceData)); ++index)
        data->pieceData[index].flgGet = won[index] == "1";
    data->occupationMax = element.GetFieldInt("occupancy_max");
    data->starGetNumMax = ArcadeDataManager::CalcStarNum(data->occupationMax);
    data->occupationAverage = element.GetFieldInt("occupancy_average");
    data->ReadCounts(element);
}

std::shared_ptr<DailyData> DailyDataManager::FindDay(int day) const {
    return day >= 1 && day <= Count(dailyDataList) ? dailyDataList[day - 1] : nullptr;
}

std::shared_ptr<DailyData> DailyDataManager::GetDailyData(int day) {
    if (CheckNextMonth() || dailyDataList.empty()) Rebuild();
    return FindDay(day);
}

std::shared_ptr<DailyData> DailyDataManager::GetDailyData(DateTime date) {
    // The month is checked first, as the 5th of last month would otherwise yield the 5th of this
    // one.
    return IsInServerMonth(date) ? GetDailyData(date.Day()) : nullptr;
}

bool DailyDataManager::CheckNextMonth() const {
    return !IsInServerMonth(dateTime);
}

void DailyDataManager::DebugClear() {
    OnSetDefault();
    Save();
}

void DailyDataManager::OnWrite(BinaryWriter& writer) const {
    writer.WriteDateTime(dateTime);
    writer.WriteCount(dailyDataList.size());
    for (const auto& data : dailyDataList) {
        writer.WriteInt32(data->day);
        writer.WriteCount(data->pieceData.size());
        for (const DailyData::PieceData& piece : data->pieceData) {
            writer.WriteBool(piece.flgGet);
            writer.WriteBool(piece.flgNew);
        }
        writer.WriteInt32(data->starGetNumMax);
        writer.WriteInt32(data->occupationMax);
        writer.WriteInt32(data->occupationAverage);
        data->WriteCounts(writer);
    }
}

void DailyDataManager::OnRead(BinaryReader& reader, std::string_view readVersion) {
    if (readVersion != version || !IsInServerMonth(reader.ReadDateTime())) return OnSetDefault();
    BuildMonth();
    for (int left = reader.ReadCount(); left > 0; --left) {
        const auto data = FindDay(reader.ReadInt32());
        // A day that the month lacks is still read in full, to leave the reader at the start of
        // the next.
        DailyData dropped;
        ReadProgress(reader, data ? *data : dropped);
    }
}

}  // namespace luminar
