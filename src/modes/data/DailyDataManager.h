#pragma once

#include <memory>
#include <vector>

#include "base/DateTime.h"
#include "core/MyJsonObject.h"
#include "core/save/SaveBaseData.h"
#include "modes/data/DailyData.h"

namespace luminar {

/// The daily games of the server's current month, with the player's progress. The server's block, which every start
/// fetches, is the truth: the record is saved, but not loaded of itself.
///
/// A rebuild makes new days. One that a view still holds stays as it was.
class DailyDataManager final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "DailyDataManager";
    static constexpr char SAVE_DATA_VERSION[] = "8";

    /// Set when the record falls back to its defaults, and by whatever wants the server's block fetched again. Every
    /// start fetches it whatever the mark says, so nothing clears it.
    bool updataFlg = false;

    static DailyDataManager& instance();
    DailyDataManager() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}
    void OnCreated() override {}

    /// Rebuilds the month with the progress of "game_record.daily".
    void OnWriteServerData(const MyJsonObject& data);

    /// A day of the server's month, which is rebuilt first if it has changed; null for a day that it lacks.
    std::shared_ptr<DailyData> GetDailyData(int day);
    /// Null also when the date lies in another month: use this for a game that may have outlasted its own.
    std::shared_ptr<DailyData> GetDailyData(DateTime date);
    /// Whether the server's month is no longer the one of the list.
    bool CheckNextMonth() const;

    /// Forgets all progress, and saves.
    void DebugClear();

private:
    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    /// The server's month without progress.
    void BuildMonth();
    void Rebuild();
    void ReadResult(const MyJsonObject& element);
    std::shared_ptr<DailyData> FindDay(int day) const;

    /// Some moment of the list's month.
    DateTime dateTime;
    std::vector<std::shared_ptr<DailyData>> dailyDataList;
    MyJsonObject serverData;
};

}  // namespace luminar
