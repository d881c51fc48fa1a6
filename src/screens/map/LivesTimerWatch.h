#pragma once

#include "platform/DateTime.h"

#include <optional>

namespace thicket {

// Tells a screen when its lives countdown is out of date: when the countdown would read differently, and when the
// life that it counts down to has come, so that the text is made once a second and the life arrives on time.
class LivesTimerWatch {
public:
    static platform::TimeSpan TimeLeft();

    // Takes the countdown's present reading as the one on show; call it after the lives have been brought up to date.
    void Remember();
    bool HasChanged() const;

    // The lives of the map's top panel, shown anew, and then when out of date while the panel is on the screen (the
    // dialogs over the map leave it in sight).
    void ShowMapLives();
    void KeepMapLivesCurrent();

private:
    int visibleTimerMinutes = 0;
    int visibleTimerSeconds = 0;
    std::optional<platform::DateTime> awaitedLife;
};

} // namespace thicket
