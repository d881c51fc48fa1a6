/*
 * Gives calendar time from the system clock, or from a stored time and zone offset while the clock
 * is stopped. Local time and today's date both derive from UtcNow, so stopping the clock governs
 * them all.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace platform::Clock {

namespace {

std::atomic<bool> isStopped = false;
std::atomic<std::int64_t> stoppedTicks = 0;
std::atomic<std::int64_t> stoppedZoneTicks = 0;

} // namespace

DateTime UtcNow()
{
    if (isStopped)
        return {stoppedTicks};
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

DateTime Now()
{
    return ToLocalTime(UtcNow());
}

DateTime Today()
{
    return Now().Date();
}

DateTime ToLocalTime(DateTime utc)
{
    if (isStopped)
        return utc + TimeSpan{stoppedZoneTicks};
    // The zone offset is looked up for the given moment, not for the present, so daylight saving
    // is respected. Two hours ahead of UTC gives 7200 seconds, which become ticks.
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

void Set(DateTime utc, TimeSpan zoneOffset)
{
    stoppedTicks = utc.Ticks;
    stoppedZoneTicks = zoneOffset.Ticks;
    // Raised last, so that a reader who sees a running clock stop also finds its time and zone in
    // place.
    isStopped = true;
}

void Advance(TimeSpan span)
{
    stoppedTicks = (DateTime{stoppedTicks} + span).Ticks;
}

void Resume()
{
    isStopped = false;
}

} // namespace platform::Clock
