#pragma once

#include <optional>
#include <string>
#include <vector>

#include "collection/data/MissionDataMaster.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

/// Which missions the player has cleared, and the rules that clear them. Nothing here saves this record unless it says
/// so.
class MissionDataManager final : public SaveBaseData {
public:
    using MissionData = MissionDataMaster::MissionData;
    using MissionType = MissionDataMaster::MissionType;

    static constexpr char SAVE_DATA_LABEL[] = "MissionDataManager";
    static constexpr char SAVE_DATA_VERSION[] = "0";

    /// `num` may be above `max`.
    struct Progress {
        int num = 0;
        int max = 1;
    };

    static MissionDataManager& instance();
    MissionDataManager() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// What the player has done to clear such a mission; empty for an unknown type.
    static std::string GetMissionClearInfo(MissionType type, int param);
    /// How far he is now. A mission that counts nothing stands at 0 of 1.
    static Progress GetMissionClearState(MissionType type, int param);
    static const MissionData* GetMissionToCollection(int collectionId) {
        return MissionDataMaster::instance().GetDataToCollectionId(collectionId);
    }

    /// The open missions whose conditions now hold.
    std::vector<MissionData> CheckClearMission() const;
    /// Clears them, gives their pictures a badge, and saves the collection.
    void CommitCheckClearMission(const std::vector<MissionData>& missions);
    void CommitClearMission(int missionId);

    /// Whether some mission of the picture is cleared.
    bool CheckGetMissionCollection(int collectionId) const;
    bool CheckGetMissionCollection(const MissionData& mission) const {
        return clearDataList.ValueOr(mission.missionId);
    }
    int GetClearNum() const;

    /// The "ids" field of SAVE_DATA_MISSION; nothing when none is cleared.
    std::optional<std::string> GetPostServerData() const;
    /// Takes "game_record.mission" as the whole truth, and saves.
    void OnWriteServerData(const MyJsonObject& data);

    void DebugAllOpen();
    void DebugAllDelete() { OnSetDefault(); }

private:
    void OnInit() override { OnSetDefault(); }
    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    std::vector<int> ClearedIds() const;

    OrderedMap<int, bool> clearDataList;
};

}  // namespace luminar
