/*
 * Writes time spans by pattern and converts dates between ticks, calendar fields and text. Parse
 * leans on the other conversions: it builds a date from the fields and accepts it only if ToString
 * gives the same text back.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::string TimeSpan::ToString(std::string_view pattern) const
{
    // The sign is added here because the components are written without one: minus 90 seconds
    // gives "-00:01:30". A caller's own pattern shows no sign.
    if (pattern.empty())
        return (Ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");

    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t length = 1;
        if (letter == '\\' && pattern.size() > 1) {
            // Takes the character after the backslash and raises the length to 2, so that both are
            // removed below. A lone backslash at the end is written as it is.
            text += pattern[length++];
        } else if (const std::size_t which = std::string_view{"dhms"}.find(letter); which != std::string_view::npos) {
            const int components[] = {Days(), Hours(), Minutes(), Seconds()};
            // The run of equal letters sets the minimum width: 5 minutes give "5" for "m" and "05"
            // for "mm". The minimum covers a run that reaches the pattern's end, where the search
            // finds nothing.
            length = std::min(pattern.find_first_not_of(letter), pattern.size());
            text += fmt::format("{:0{}}", std::abs(components[which]), length);
        } else {
            text += letter;
        }
        pattern.remove_prefix(length);
    }
    return text;
}

// Does not reject a day beyond the month's end but carries it over, which Parse relies on to
// detect it.
DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second)
{
    const std::chrono::sys_days date = std::chrono::year{year} / month / day;
    return UnixEpoch()
        + TimeSpan{date.time_since_epoch().count() * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour
                   + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    const std::string full = std::string{text} + (text.ends_with('Z') ? "" : "Z");
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(full.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6)
        return std::nullopt;
    // A date that does not exist, or has anything after it, is not written back the same.
    const DateTime date = FromCalendar(year, month, day, hour, minute, second);
    // For example, "2026-02-30T00:00:00" becomes 2 March, is written back as such and is refused.
    return date.ToString() == full ? std::optional{date} : std::nullopt;
}

std::string DateTime::ToString() const
{
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{(Date() - UnixEpoch()).Days()}}};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), Hour(), Minute(),
                       Second());
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // The span is limited rather than the sum, so the addition cannot overflow. One day added to
    // MaxValue shrinks to zero, and the date stays there.
    return {Ticks + std::clamp(span.Ticks, -Ticks, MaxValue().Ticks - Ticks)};
}

} // namespace platform
