/*
 * Starts, wins and leaves a level with the data folder gone, and passes if nothing is thrown on
 * the way.
 */
#include "drive/Driver.h"
#include "platform/Device.h"

#include <gtest/gtest.h>

namespace thicket {
namespace {

// The driver fails on any error that nothing caught.
TEST(FullDisk, ALevelCanBeStartedWonAndLeftWhenNothingCanBeSaved)
{
    Driver driver;
    driver.Run("until MainMenuState\nset /player/LevelUnlocked 30\nset /player/GoldBarsCurrent 200");
    // Removed after start-up, so that it is the later saves that find no folder.
    std::filesystem::remove_all(platform::Device::DataFolder());

    EXPECT_NO_THROW(driver.Run(R"(
        tap MainMenu.ButtonSound
        level 0
        autoplay
        until WinGameState
        wait 1
        tap GameMenu.ButtonWinContinue
        until RewardDailyBoosterGameState
    )"));
}

} // namespace
} // namespace thicket
