#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromSeconds(double count) { return {static_cast<std::int64_t>(count * TicksPerSecond)}; }
    static constexpr TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
    static constexpr TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
    static constexpr TimeSpan FromDays(double count) { return FromHours(count * 24); }

    // The components, as a timer shows them.
    constexpr int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(Ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    // In a pattern d, h, m and s stand for the components (doubled: two digits), and a backslash makes the next
    // character plain: "mm:ss" gives "03:20", "d\d h\h" gives "2d 5h". No pattern gives "[-][d.]hh:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    constexpr TimeSpan operator-() const { return {-Ticks}; }
};

// A date and time of the years 1 to 9999, in ticks since the first day of year 1. Whether it is UTC or local time is
// up to its user. Arithmetic stops at the ends of the range.
struct DateTime {
    std::int64_t Ticks = 0;

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return {3'652'059 * TimeSpan::TicksPerDay - 1}; }
    static constexpr DateTime UnixEpoch() { return {719'162 * TimeSpan::TicksPerDay}; }
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Reads "2026-01-01T12:00:00", with or without a closing Z.
    static std::optional<DateTime> Parse(std::string_view text);
    // Writes "2026-01-01T12:00:00Z".
    std::string ToString() const;

    // Midnight at the start of this day.
    constexpr DateTime Date() const { return {Ticks - Ticks % TimeSpan::TicksPerDay}; }
    constexpr int Hour() const { return TimeSpan{Ticks}.Hours(); }
    constexpr int Minute() const { return TimeSpan{Ticks}.Minutes(); }
    constexpr int Second() const { return TimeSpan{Ticks}.Seconds(); }
    constexpr int Millisecond() const { return TimeSpan{Ticks}.Milliseconds(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    constexpr auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
};

} // namespace platform

// "{0:mm:ss}" formats a span with the pattern after the first colon.
template <>
struct fmt::formatter<platform::TimeSpan> {
    std::string_view pattern;

    constexpr auto parse(fmt::format_parse_context& context)
    {
        const char* end = context.begin();
        while (end != context.end() && *end != '}')
            ++end;
        pattern = {context.begin(), end};
        return end;
    }

    auto format(platform::TimeSpan span, fmt::format_context& context) const
    {
        return fmt::format_to(context.out(), "{}", span.ToString(pattern));
    }
};

template <>
struct fmt::formatter<platform::DateTime> : fmt::formatter<std::string_view> {
    auto format(platform::DateTime date, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(date.ToString(), context);
    }
};
