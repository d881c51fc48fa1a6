/*
 * Wins levels in order by pressing the buttons that a player would. An attempt presses on until
 * the board is ready, lets the autoplayer finish the level, and presses on until the map is back.
 * Whether it was won shows in the player's unlocked level, which decides if another attempt
 * follows.
 */
#include "board/Constants.h"
#include "board/level/GameMapModel.h"
#include "data/Persistence.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/Clock.h"
#include "screens/GameState.h"
#include "shell/MainModel.h"

#include <fmt/format.h>

#include <array>
#include <span>

namespace thicket {

namespace {

// Even a level that the autoplayer wins once in ten games is lost this often in a row less than once in 30,000.
constexpr int MostAttempts = 100;
constexpr double SecondsBetweenLooks = 0.25;

// `Screen` is compared with the class name of the current state, and `Button` is a widget path. A
// screen may be listed more than once, as `LevelBriefingState` is; its buttons are tried in order
// until one takes the tap.
struct WayOn {
    std::string_view Screen, Button;
};

// What a player who spends nothing presses. The other screens on the way pass by themselves.
constexpr auto WaysOn = std::to_array<WayOn>({
    {"MainMenuState", "MainMenu.ButtonPlay"},
    {"MapGameState", "MapMenu.ButtonMapPlay"},
    {"LevelBriefingState", "MapMenu.ButtonBriefingPlay"},
    {"LevelBriefingState", "MapMenu.ButtonBriefingPlayNoAds"},
    {"WinGameState", "GameMenu.ButtonWinContinue"},
    {"LoseGameState", "GameMenu.ButtonLoseQuit"},
    {"RewardDailyBoosterGameState", "MainMenu.ButtonDailyBoosterClaim"},
    {"RewardWin5GameState", "MainMenu.ButtonWin5Claim"},
    {"BegRateGameState", "MainMenu.ButtonBegRateNo"},
});

// A button may be hidden or still sliding in. Returns why it could not be pressed.
std::string PressOn(Driver& driver)
{
    std::string obstacle = "no button leads on";
    for (const WayOn& way : WaysOn) {
        if (way.Screen != MainModel::Instance().State()->ClassName())
            continue;
        try {
            TapWidget(driver, way.Button);
            // Returned even though the tap went through: the caller uses the text only if the goal
            // is not reached in time.
            return fmt::format("{} does nothing", way.Button);
        } catch (const std::runtime_error& error) {
            obstacle = fmt::format("{}: {}", way.Button, error.what());
        }
    }
    return obstacle;
}

void PressOnUntil(Driver& driver, const std::function<bool()>& hasArrived)
{
    // One deadline covers the whole way to the goal, not each screen.
    const double deadline = engine::Time::RealTime() + BoardHand::Patience;
    while (!hasArrived()) {
        const std::string obstacle = PressOn(driver);
        if (engine::Time::RealTime() > deadline)
            throw std::runtime_error(
                fmt::format("stuck on {}: {}", MainModel::Instance().State()->ClassName(), obstacle));
        driver.Wait(SecondsBetweenLooks);
    }
}

void Attempt(Driver& driver, const GameLevelModel& level)
{
    // With no lives left, the clock jumps ahead by the respawn time, and a second of frames lets
    // the game notice.
    if (Persistence::Player().Lives <= 0) {
        platform::Clock::Advance(platform::TimeSpan::FromSeconds(Constants::LifeRespawnSeconds));
        driver.Wait(1);
    }
    PressOnUntil(driver, BoardHand::IsBoardReady);
    // The game's own buttons decide which level starts, so it is compared with the one that the
    // journey has reached.
    if (const std::string& started = Persistence::Player().CurrentGame->LevelId; started != level.LevelId)
        throw std::runtime_error(fmt::format("level {} started instead of {}", started, level.LevelId));
    Autoplay(driver);
    PressOnUntil(driver, [] { return MainModel::Instance().IsMapGameState(); });
}

} // namespace

void RunJourney(Driver& driver, int levelCount)
{
    driver.FinishStartUp();
    const std::vector<GameLevelModel>& levels = MainModel::Instance().Map->Levels;
    if (levelCount < 0 || levelCount > std::ssize(levels))
        throw std::out_of_range("there are not that many levels");

    for (const GameLevelModel& level : std::span{levels}.first(levelCount)) {
        int attempts = 0;
        // Levels that are already unlocked are passed over. With `LevelUnlocked` at 3, levels 1 to
        // 3 take no attempt, and level 4 is played until the value reaches 4. The count is checked
        // before an attempt, so the 100th is still played.
        for (; Persistence::Player().LevelUnlocked < level.LevelNumber; ++attempts) {
            if (attempts == MostAttempts)
                throw std::runtime_error(fmt::format("level {} was lost {} times", level.LevelNumber, attempts));
            Attempt(driver, level);
        }
        if (attempts > 0)
            engine::Log::Info(fmt::format("level {} won at attempt {}", level.LevelNumber, attempts));
    }
}

} // namespace thicket
