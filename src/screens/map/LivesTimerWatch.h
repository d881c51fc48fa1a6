#pragma once

#include "platform/DateTime.h"

namespace thicket {

// Tells a screen when the countdown to the next life would read differently, so that its text is made once a second.
class LivesTimerWatch {
public:
    static platform::TimeSpan TimeLeft();

    // Takes the countdown's present reading as the one on show.
    void Remember();
    bool HasChanged() const;

private:
    int visibleTimerMinutes = 0;
    int visibleTimerSeconds = 0;
};

} // namespace thicket
