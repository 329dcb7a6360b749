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

    // The columns of the server's table and of the built-in files.
    static constexpr char DB_PARAM_NAME_YEAR[] = "year";
    static constexpr char DB_PARAM_NAME_MONTH[] = "month";
    static constexpr char DB_PARAM_NAME_DAY[] = "day";
    static constexpr char DB_PARAM_NAME_AI_LEVEL[] = "ai_level";
    static constexpr char DB_PARAM_NAME_COLOR[] = "color";
    static constexpr char DB_PARAM_NAME_PIECE_NUMBER[] = "piece_no";
    static constexpr char DB_PARAM_NAME_P1_X[] = "p1_x";
    static constexpr char DB_PARAM_NAME_P1_Y[] = "p1_y";
    static constexpr char DB_PARAM_NAME_P2_X[] = "p2_x";
    static constexpr char DB_PARAM_NAME_P2_Y[] = "p2_y";
    static constexpr char DB_PARAM_NAME_P3_X[] = "p3_x";
    static constexpr char DB_PARAM_NAME_P3_Y[] = "p3_y";

    /// Quarter turns clockwise, for `RotatePoint`.
    static constexpr int ROTATE_90 = 1, ROTATE_180 = 2, ROTATE_270 = 3;

    /// A square as its column and its row, from 0.
    struct XY {
        int x;
        int y;
    };

    /// Every day of the month that `date` lies in, without progress.
    static std::vector<DailyData> CreateDailyData(DateTime date);

    /// Keeps an answer's "mst_data.daily_data".
    static void OnWriteMasterData(const MyJsonObject& table);
    /// That month's days in the kept table, unchecked.
    static std::vector<DailyData> OnReadMasterData(DateTime date);

    /// The square that (`oldPosX`, `oldPosY`) becomes when the board turns by `rotateType`, taken modulo 4.
    static XY RotatePoint(int oldPosX, int oldPosY, int rotateType);
};

}  // namespace luminar
