#include "screens/map/LivesTimerWatch.h"

#include "board/Constants.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "platform/Clock.h"
#include "screens/map/MapMenuBinding.h"
#include "screens/menu/MenuScreens.h"

namespace thicket {

platform::TimeSpan LivesTimerWatch::TimeLeft()
{
    return Persistence::Player().NextLifeUtc - platform::Clock::UtcNow();
}

void LivesTimerWatch::Remember()
{
    const PlayerData& player = Persistence::Player();
    const platform::DateTime now = platform::Clock::UtcNow();
    const platform::TimeSpan left = player.NextLifeUtc - now;
    visibleTimerMinutes = left.Minutes();
    visibleTimerSeconds = left.Seconds();
    // The reading alone would come a second late: it is zero both for the last second before the life and for the
    // first one after it.
    awaitedLife.reset();
    if (player.Lives < Constants::MaxLives && player.NextLifeUtc > now)
        awaitedLife = player.NextLifeUtc;
}

bool LivesTimerWatch::HasChanged() const
{
    const platform::TimeSpan left = TimeLeft();
    return left.Minutes() != visibleTimerMinutes || left.Seconds() != visibleTimerSeconds
        || (awaitedLife && platform::Clock::UtcNow() >= *awaitedLife);
}

void LivesTimerWatch::ShowMapLives()
{
    MenuScreens::MapMenu().UpdateLivesDisplay();
    Remember();
}

void LivesTimerWatch::KeepMapLivesCurrent()
{
    if (MenuScreens::MapMenu().PanelTop->IsActiveInHierarchy() && HasChanged())
        ShowMapLives();
}

} // namespace thicket
