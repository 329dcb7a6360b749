/*
 * Builds the mission table from the stored one, or from the built-in one when none is stored, and
 * looks missions up in it. `OnWriteMasterData` only stores the new rows, so a table that is
 * already built does not change.
 */
#include "collection/data/MissionDataMaster.h"

#include "core/save/MasterSource.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

constexpr char RESOURCE_FILE_NAME[] = "MissionData/MissionData";

}  // namespace

const MissionDataMaster& MissionDataMaster::instance() {
    return Lazy<MissionDataMaster>();
}

MissionDataMaster::MissionDataMaster() {
    auto table = MasterSource::Stored(SAVE_DATA_LABEL);
    if (!table)
        table =
            MasterSource::BuiltIn(RESOURCE_FILE_NAME, {"id", "mission_id", "mission_type", "param", "collection_id"});
    MasterSource::ForEachRow(*table, [&](const MyJsonObject& row, int) {
        const MissionData mission{row.GetFieldInt("mission_id"), row.GetFieldEnum<MissionType>("mission_type"),
                                  row.GetFieldInt("param"), row.GetFieldInt("collection_id")};
        missionDataList.Add(mission.missionId, mission);
    });
}

void MissionDataMaster::OnWriteMasterData(const MyJsonObject& mstData) {
    MasterSource::Store(SAVE_DATA_LABEL, mstData);
}

// Walks the table in its order. The pointer leads into the table itself, which nothing changes
// after the constructor, so it holds as long as the table does.
const MissionDataMaster::MissionData* MissionDataMaster::GetDataToCollectionId(int collectionId) const {
    for (const auto& [missionId, mission] : missionDataList) {
        if (mission.collectionId == collectionId) return &mission;
    }
    return nullptr;
}

}  // namespace luminar
