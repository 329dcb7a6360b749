#pragma once

#include <vector>

#include "modes/data/DailyData.h"

namespace luminar {

/// Derives a month of daily games from the calendar alone, so that every device has the same. It holds 64 pieces.
std::vector<DailyData> GenerateDailyMonth(int year, int month);

}  // namespace luminar
