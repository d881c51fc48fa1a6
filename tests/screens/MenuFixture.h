#pragma once

#include "board/level/GameLevelModel.h"
#include "data/Database.h"
#include "drive/Driver.h"
#include "engine/Math.h"
#include "screens/GameState.h"
#include "screens/menu/MenuScreens.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace thicket {

// The real game at its title screen, with consent given and a catalogue of 210 plain levels called "1" to "210".
// A test fails if an exception goes uncaught.
class MenuFixture : public ::testing::Test {
protected:
    static constexpr int LevelCount = 210;

    void SetUp() override;
    void TearDown() override;

    // Ends the game without saving, and starts it again on the same data folder.
    void Restart();
    // Driver commands, separated by semicolons. Throws when one fails.
    void Drive(std::string_view commands);
    // Opens the map as the end of a level does, with that many levels won.
    void OpenMap(int levelsWon);
    void ScrollTo(float viewBottom);
    void TapLevel(int levelIndex);

    static PlayerData& Player();
    // The profile as a restart would find it.
    static Database Saved();
    static std::vector<GameLevelModel>& Levels();
    static MapMenuBinding& Map() { return MenuScreens::MapMenu(); }
    static MainMenuBinding& Title() { return MenuScreens::MainMenu(); }
    static std::string Screen();
    static const MapButtonBinding& LevelButton(int levelIndex);
    static bool IsShown(const engine::SceneObject* object);
    static bool IsShown(const engine::Component* widget);
    static engine::Vec2 ScreenPosition(const engine::SceneObject& object);
    // Touches the middle of an object, whatever takes the touch.
    void Touch(const engine::SceneObject& object);
    static std::vector<std::string> Events();

    // A fixture's constructor may change these.
    DriverOptions options;
    std::string consent = "allow";

private:
    void ReachTitleScreen();

    std::unique_ptr<Driver> driver;
};

} // namespace thicket
