#pragma once

#include <array>

#include "core/save/PendingMark.h"
#include "core/save/SaveBaseData.h"
#include "engine/LevelData.h"
#include "modes/data/PlayStatistics.h"

namespace luminar {

/// The player's results on the challenge ladder, by level from 0. The server owns them.
class ArcadeData final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "ArcardData";
    static constexpr char SAVE_DATA_VERSION[] = "5";

    struct Data : PlayStatistics {
        int level = 0;
    };
    using Ladder = std::array<Data, Levels::NUM_LEVELS>;

    /// Set when the record falls back to its defaults. Boot fetches the server's copy, and clears it when that came.
    PendingMark updataFlg{SAVE_DATA_LABEL};

    static ArcadeData& instance();
    ArcadeData() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// Overwrites the levels that "game_record.challenge" names, and saves.
    void OnWriteServerData(const MyJsonObject& array);

    /// Null beyond the ladder. An entry lasts for the run; change it in place, then `Save`.
    Data* GetData(int levelIndex);
    const Ladder& GetDataList() const { return levelData; }
    int GetStarNum() const;
    void SetLevelDataGetStarNumMax(int levelIndex, int starNum);

    /// Give every level all its stars or none, and save.
    void DebugGetStar();
    void DebugClearStar();

private:
    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    Ladder levelData;
};

}  // namespace luminar
