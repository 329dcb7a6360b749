/*
 * Words single figures for the statistics: counts, rates, times, averages and the names of heading
 * sprites. The functions keep no state and depend only on their arguments, and those that divide
 * check for zero games first.
 */
#include "records/statistics/RecordText.h"

#include <algorithm>

#include "base/Text.h"

namespace luminar {
namespace {

// The stem ends in an underscore, ready for the language: `DAILY` with "jp" gives
// "record_text_daily_jp".
std::string_view SectionStem(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ONLINE_FREE: return "record_text_free_";
    case GameMode::ONLINE_RANKING: return "record_text_tournament_";
    case GameMode::ONLINE_FRIEND: return "record_text_vs_friend_";
    case GameMode::ONLINE_PASSWORD: return "record_text_password_";
    case GameMode::DAILY: return "record_text_daily_";
    case GameMode::ARCADE: return "record_text_challenge_";
    case GameMode::ALL: return "record_text_overall_";
    default: return "";
    }
}

}  // namespace

std::string CountText(std::int64_t count, std::string_view unit) {
    return fmt::format("{}{}", std::min<std::int64_t>(count, SHOWN_COUNT_MAX), unit);
}

std::int64_t WinRate(const UserRecord::Data& data) {
    // Multiplied before dividing, and in 64 bits, so that large win counts do not overflow: 2 wins
    // in 3 games give 200 / 3 = 66.
    return data.win > 0 && data.play > 0 ? std::int64_t{data.win} * 100 / data.play : 0;
}

std::string GetTimeString(int second) {
    // Only the hours are capped, while minutes and seconds still come from the full time: 90,061
    // seconds, or 25:01:01, read "23時間01分01秒".
    const int hours = std::min(second / 3600, 23);
    if (hours > 0) return fmt::format("{}時間{:02}分{:02}秒", hours, second / 60 % 60, second % 60);
    if (second >= 60) return fmt::format("{}分{:02}秒", second / 60, second % 60);
    return fmt::format("{}秒", second % 60);
}

std::string RetryAverageText(const UserRecord::Data& data) {
    if (data.retry <= 0 || data.play <= 0) return "0";
    if (data.retry % data.play == 0) return std::to_string(data.retry / data.play);
    // Half of the divisor is added to round to the nearest tenth: 7 retries in 3 games give (70 +
    // 1) / 3 = 23, thus "2.3". Rounding can still end in ".0", as 299 in 100 gives "3.0".
    const std::int64_t tenths = (std::int64_t{data.retry} * 10 + data.play / 2) / data.play;
    return fmt::format("{}.{}", tenths / 10, tenths % 10);
}

MostRetried FindMostRetried(const ArcadeData::Ladder& ladder) {
    // The ladder must not be empty, as the result is dereferenced at once. Among equals
    // `max_element` returns the first.
    const ArcadeData::Data& most = *std::ranges::max_element(ladder, {}, &ArcadeData::Data::retryNum);
    if (most.retryNum <= 0) return {};
    const bool tied = std::ranges::count(ladder, most.retryNum, &ArcadeData::Data::retryNum) > 1;
    // `level` counts from zero, the label from one.
    return {most.retryNum, fmt::format("Lv {}{}", most.level + 1, tied ? " 他" : "")};
}

std::string SectionTitleSprite(GameMode gameMode, std::string_view language) {
    const std::string_view stem = SectionStem(gameMode);
    return stem.empty() ? "" : fmt::format("{}{}", stem, language);
}

}  // namespace luminar
