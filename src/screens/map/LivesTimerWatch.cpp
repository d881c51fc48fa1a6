#include "screens/map/LivesTimerWatch.h"

#include "data/Persistence.h"
#include "platform/Clock.h"

namespace thicket {

platform::TimeSpan LivesTimerWatch::TimeLeft()
{
    return Persistence::Player().NextLifeUtc - platform::Clock::UtcNow();
}

void LivesTimerWatch::Remember()
{
    const platform::TimeSpan left = TimeLeft();
    visibleTimerMinutes = left.Minutes();
    visibleTimerSeconds = left.Seconds();
}

bool LivesTimerWatch::HasChanged() const
{
    const platform::TimeSpan left = TimeLeft();
    return left.Minutes() != visibleTimerMinutes || left.Seconds() != visibleTimerSeconds;
}

} // namespace thicket
