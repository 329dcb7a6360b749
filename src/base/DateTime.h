#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace luminar {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) {
        return {static_cast<std::int64_t>(seconds * TICKS_PER_SECOND)};
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
};

/// A calendar date and time of day without a zone, in ticks of 100 ns since 0001-01-01 00:00:00.
struct DateTime {
    std::int64_t ticks = 0;

    /// Throws `FormatError` for a date or time that does not exist.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Seconds since 1970-01-01 00:00:00, held within the years 1 to 9999.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static constexpr DateTime Max() { return {3'155'378'975'999'999'999}; }

    /// Takes "2026-12-26" or "2026/12/26", optionally followed by " 09:30" or " 09:30:15" ('T' for the blank too).
    static std::optional<DateTime> Parse(std::string_view text);

    /// The machine's local time. The game asks `Clock::Now` instead, which a test can set.
    static DateTime SystemNow();

    /// 0 for a month that does not exist.
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const;
    std::int64_t UnixSeconds() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// Keeps the day of the month where the new month has it, and takes its last day otherwise.
    DateTime AddMonths(int months) const;

    /// Fills yyyy, yy, MM, M, dd, d, HH, H, mm and ss; everything else stands as it is.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
};

}  // namespace luminar
