#pragma once

#include "platform/DateTime.h"

// The calendar clock: the device's own, until a test or a tool sets it. Any thread may read it.
namespace platform::Clock {

DateTime UtcNow();
// The local time, and the local midnight that began today.
DateTime Now();
DateTime Today();
DateTime ToLocalTime(DateTime utc);

// Stops the clock at this time, in a zone that far ahead of UTC. From then on only Advance moves it.
void Set(DateTime utc, TimeSpan zoneOffset = {});
void Advance(TimeSpan span);
// Follows the device's clock again.
void Resume();

} // namespace platform::Clock
