#pragma once

#include <cstdint>
#include <string>

#include "core/Enums.h"
#include "core/user/UserRecord.h"
#include "modes/data/ArcadeData.h"

namespace luminar {

// How statistics are worded.

/// The highest count or score that is shown.
inline constexpr int SHOWN_COUNT_MAX = 99'999'999;

/// A count, held at `SHOWN_COUNT_MAX`, and its unit.
std::string CountText(std::int64_t count, std::string_view unit);
/// In whole percent, rounded down; 0 without games.
std::int64_t WinRate(const UserRecord::Data& data);
/// "45秒", "3分05秒", "1時間02分05秒". The hours stop at 23.
std::string GetTimeString(int second);
/// Retries to a game, with a decimal unless it comes out even.
std::string RetryAverageText(const UserRecord::Data& data);

/// Where on the ladder the player has retried most.
struct MostRetried {
    int retryNum = 0;
    /// "Lv 12", or "Lv 12 他" when higher levels tie with it.
    std::string stage = "-";
};
MostRetried FindMostRetried(const ArcadeData::Ladder& ladder);

/// A section's lettering in the atlas "Recode"; `language` is "jp" or "en". Empty for a mode that has no section.
std::string SectionTitleSprite(GameMode gameMode, std::string_view language);

}  // namespace luminar
