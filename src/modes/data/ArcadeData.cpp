/*
 * Keeps the ladder's results in an array where the entry at index i is level i, and moves them
 * between the save file, the server's rows and the game. Both ways in check the level and the
 * stars before an entry is kept. Whatever falls back to defaults on reading sets updataFlg, so
 * that the server's copy is asked for.
 */
#include "modes/data/ArcadeData.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Numbers.h"
#include "core/save/MasterSource.h"
#include "modes/data/ArcadeDataManager.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

bool IsStarCount(int stars) {
    return stars >= 0 && stars <= ArcadeDataManager::STAR_MAX;
}

}  // namespace

ArcadeData& ArcadeData::instance() {
    return Lazy<ArcadeData>();
}

void ArcadeData::OnSetDefault() {
    // The empty braces zero the statistics, and the level is set to match the index.
    for (int level = 0; level < Count(levelData); ++level) levelData[level] = {{}, level};
    updataFlg.Set();
}

// The order of fields here is the format: OnRead must take them in the same order, and a change
// needs a new version.
void ArcadeData::OnWrite(BinaryWriter& writer) const {
    writer.WriteCount(levelData.size());
    for (const Data& data : levelData) {
        writer.WriteInt32(data.level);
        writer.WriteInt32(data.starGetNumMax);
        writer.WriteInt32(data.occupationMax);
        data.WriteCounts(writer);
    }
}

void ArcadeData::OnRead(BinaryReader& reader, std::string_view readVersion) {
    // The version is tested first, so nothing is read from a record of another version.
    if (readVersion != version || reader.ReadInt32() != Count(levelData)) return OnSetDefault();
    for (int level = 0; level < Count(levelData); ++level) {
        Data& data = levelData[level];
        data.level = reader.ReadInt32();
        data.starGetNumMax = reader.ReadInt32();
        data.occupationMax = reader.ReadInt32();
        data.ReadCounts(reader);
        // A level that differs from its index shows a damaged entry. Only that entry is reset; the
        // others are kept.
        if (data.level == level && IsStarCount(data.starGetNumMax)) continue;
        data = {{}, level};
        updataFlg.Set();
    }
}

void ArcadeData::OnWriteServerData(const MyJsonObject& array) {
    MasterSource::ForEachRow(array, [&](const MyJsonObject& element, int) {
        // The server counts from 1: its level 1 becomes index 0. Zero and below become -1, which
        // the index check drops; clamping before the subtraction also keeps the lowest int from
        // overflowing.
        Data data{{}, std::max(element.GetFieldInt("level"), 0) - 1};
        data.starGetNumMax = element.GetFieldInt("get_star_max");
        data.occupationMax = element.GetFieldInt("occupancy_max");
        data.ReadCounts(element);
        if (HasIndex(levelData, data.level) && IsStarCount(data.starGetNumMax)) levelData[data.level] = data;
    });
    Save();
}

ArcadeData::Data* ArcadeData::GetData(int levelIndex) {
    return HasIndex(levelData, levelIndex) ? &levelData[levelIndex] : nullptr;
}

int ArcadeData::GetStarNum() const {
    int stars = 0;
    for (const Data& data : levelData) stars += data.starGetNumMax;
    return stars;
}

void ArcadeData::SetLevelDataGetStarNumMax(int levelIndex, int starNum) {
    // Changes memory only, so the caller has to save. A lower number replaces a higher one.
    if (Data* data = GetData(levelIndex)) data->starGetNumMax = starNum;
}

void ArcadeData::DebugGetStar() {
    for (Data& data : levelData) data.starGetNumMax = ArcadeDataManager::STAR_MAX;
    Save();
}

void ArcadeData::DebugClearStar() {
    for (Data& data : levelData) data.starGetNumMax = 0;
    Save();
}

}  // namespace luminar
