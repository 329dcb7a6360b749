/*
 * Converts between tick counts, calendar fields, Unix seconds and text. Dates built from fields
 * pass through Compose, which checks them; the getters work the other way, by dividing the ticks
 * or through Calendar. The standard calendar counts from 1970 and the ticks from year 1, so a
 * fixed offset is added or taken off wherever the two meet.
 */
#include "base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

#include "base/Result.h"
#include "base/Text.h"

namespace luminar {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t SECOND = TimeSpan::TICKS_PER_SECOND;
constexpr std::int64_t DAY = 86400 * SECOND;
constexpr std::int64_t DAYS_BEFORE_1970 = 719'162;
constexpr std::int64_t SECONDS_BEFORE_1970 = DAYS_BEFORE_1970 * 86400;

// Division cuts towards zero, so this holds for ticks of zero or more.
chrono::year_month_day Calendar(DateTime time) {
    return chrono::sys_days(chrono::days(time.ticks / DAY - DAYS_BEFORE_1970));
}

std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    // DaysInMonth gives 0 for a year or month out of range, so no day passes and the calendar
    // below sees only real dates.
    if (!within(day, 1, DateTime::DaysInMonth(year, month))) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const std::int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    return DateTime{(days + DAYS_BEFORE_1970) * DAY + (hour * 3600 + minute * 60 + second) * SECOND};
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    if (const auto time = Compose(year, month, day, hour, minute, second)) return *time;
    throw FormatError(fmt::format("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Clamping comes before the sum and the product, which could otherwise overflow.
    return {(std::clamp(seconds, -SECONDS_BEFORE_1970, Max().UnixSeconds()) + SECONDS_BEFORE_1970) * SECOND};
}

// Each field ends at one of its separators. The last has none, so the seconds take all the text
// that is left.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::array<std::string_view, 6> SEPARATORS = {"-/", "-/", " T", ":", ":", ""};
    std::array<int, 6> fields{};
    text = Trim(text);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t end = text.find_first_of(SEPARATORS[i]);
        const auto field = ParseInt(text.substr(0, end));
        if (!field) return std::nullopt;
        fields[i] = *field;
        if (end == std::string_view::npos) {
            // The text may stop after the day, the minutes or the seconds, but not after the year,
            // month or hour. Fields not reached stay 0.
            if (i != 2 && i < 4) return std::nullopt;
            break;
        }
        text.remove_prefix(end + 1);
    }
    return Compose(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

// The zone's offset is added to the seconds, so UnixSeconds() of the result counts local time, not
// UTC.
DateTime DateTime::SystemNow() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction = chrono::nanoseconds(now.time_since_epoch() % chrono::seconds(1));
    // Nanoseconds to ticks: 123,456,789 ns become 1,234,567.
    return FromUnixSeconds(seconds + local.tm_gmtoff) + TimeSpan{fraction.count() / 100};
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(ticks / SECOND / 3600 % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(ticks / SECOND / 60 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(ticks / SECOND % 60);
}

int DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, was a Monday, hence the 1.
    return static_cast<int>((ticks / DAY + 1) % 7);
}

DateTime DateTime::Date() const {
    return {ticks - ticks % DAY};
}

std::int64_t DateTime::UnixSeconds() const {
    return ticks / SECOND - SECONDS_BEFORE_1970;
}

// Counts months from year 0: 2026-12 plus 2 is 24325, which gives year 2027 and month 2. Outside
// the years 1 to 9999 DaysInMonth gives 0, and From throws.
DateTime DateTime::AddMonths(int months) const {
    const int index = Year() * 12 + Month() - 1 + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return From(year, month, std::min(Day(), DaysInMonth(year, month))) + (*this - Date());
}

// The first match wins, so longer fields must stand before their own prefixes, "yyyy" before "yy".
// The field's length is a minimum width: "M" gives 3 or 12, "MM" gives 03.
std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", Year()}, {"yy", Year() % 100}, {"MM", Month()}, {"M", Month()},   {"dd", Day()},
        {"d", Day()},     {"HH", Hour()},       {"H", Hour()},   {"mm", Minute()}, {"ss", Second()},
    };
    std::string text;
    while (!pattern.empty()) {
        const auto field = std::ranges::find_if(fields, [&](auto& entry) { return pattern.starts_with(entry.first); });
        const bool found = field != std::end(fields);
        const std::size_t length = found ? field->first.size() : 1;
        text += found ? fmt::format("{:0{}}", field->second, length) : std::string(1, pattern.front());
        pattern.remove_prefix(length);
    }
    return text;
}

}  // namespace luminar
