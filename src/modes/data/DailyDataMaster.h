#pragma once

#include <vector>

#include "base/DateTime.h"
#include "modes/data/DailyData.h"

namespace luminar {

class MyJsonObject;

/// Plans a month of daily games. It takes the first of three sources that has the whole month in good order: the
/// server's table, a built-in file, or `GenerateDailyMonth`.
class DailyDataMaster final {
public:
    static constexpr char SAVE_DATA_LABEL[] = "DailyMasterData";

    /// Every day of the month that `date` lies in, without progress.
    static std::vector<DailyData> CreateDailyData(DateTime date);

    /// Keeps an answer's "mst_data.daily_data".
    static void OnWriteMasterData(const MyJsonObject& table);
    /// That month's days in the kept table, unchecked.
    static std::vector<DailyData> OnReadMasterData(DateTime date);
};

}  // namespace luminar
