/*
 * Runs each test against the game under a driver, waits for the title screen and swaps the level
 * catalogue for generated levels. Drive passes scripts to the driver, while Touch and ScrollTo
 * change input or layout directly and then step the driver once. The static helpers look at the
 * running game's state, so they belong after SetUp.
 */
#include "screens/MenuFixture.h"

#include "board/level/GameMapModel.h"
#include "data/Persistence.h"
#include "drive/GameRecords.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "platform/Device.h"
#include "screens/map/MapPrepareGameState.h"
#include "shell/MainModel.h"
#include "support/TestProcess.h"

#include <algorithm>

namespace thicket {

namespace {

// Open ground with one objective, whatever the shipped levels are like.
GameLevelModel PlainLevel(int number)
{
    GameLevelModel level{.LevelId = std::to_string(number),
                         .LevelNumber = number,
                         .SwapLimit = 20,
                         .OneStarScore = 1000,
                         .TwoStarsScore = 2000,
                         .ThreeStarsScore = 3000};
    GameFieldElement& field = level.Fields.emplace_back();
    field.Obj1 = {.Type = GameObjectiveType::RegularItem, .Count = 50};
    for (int x = 0; x < Constants::GridWidth; ++x)
        AddCell(field.Field.RespawnPoints, x, 0);
    return level;
}

} // namespace

void MenuFixture::SetUp()
{
    // Options and consent are read here, after the constructors have run, so a derived fixture can
    // still set them in its constructor.
    driver = std::make_unique<Driver>(options);
    Drive("service consent " + consent);
    ReachTitleScreen();
}

void MenuFixture::TearDown()
{
    EXPECT_EQ(TestProcess::UncaughtCount(), 0);
}

void MenuFixture::Restart()
{
    driver->Restart();
    ReachTitleScreen();
}

void MenuFixture::ReachTitleScreen()
{
    Drive("until MainMenuState; wait 1");
    // Levels go in by number without gaps, so index 0 holds level 1 and index 199 holds level 200.
    Levels().clear();
    for (int number = 1; number <= LevelCount; ++number)
        Levels().push_back(PlainLevel(number));
}

void MenuFixture::Drive(std::string_view commands)
{
    std::string script{commands};
    // The driver gets one command per line, so a semicolon can't be part of a command.
    std::ranges::replace(script, ';', '\n');
    driver->Run(script);
}

void MenuFixture::OpenMap(int levelsWon)
{
    Player().LevelUnlocked = levelsWon;
    MenuScreens::Show<MapPrepareGameState>(false);
    Drive("until MapGameState");
}

void MenuFixture::ScrollTo(float viewBottom)
{
    Map().ScrollViewContent->SetLocalPosition({0, -viewBottom});
    driver->Step();
}

void MenuFixture::Touch(const engine::SceneObject& object)
{
    // Press and release both come before the one step, so a single step covers the whole touch.
    engine::Input::Current().Press(0, ScreenPosition(object));
    engine::Input::Current().Release(0, ScreenPosition(object));
    driver->Step();
}

void MenuFixture::TapLevel(int levelIndex)
{
    Touch(*LevelButton(levelIndex).Root);
}

PlayerData& MenuFixture::Player()
{
    return Persistence::Player();
}

Database MenuFixture::Saved()
{
    // Reads the file and not the live objects, so a change that was never saved doesn't show.
    return GameModelSerializer::Deserialize<Database>(engine::ReadFile(platform::Device::DataFolder() / "player.data"));
}

std::vector<GameLevelModel>& MenuFixture::Levels()
{
    return MainModel::Instance().Map->Levels;
}

std::string MenuFixture::Screen()
{
    return MainModel::Instance().State()->ClassName();
}

const MapButtonBinding& MenuFixture::LevelButton(int levelIndex)
{
    const auto& placed = Map().EnabledLevelButtons;
    // The placed buttons cover a run of levels: if the first stands for index 40, index 43 is
    // found at 3. An index outside the run makes at() throw.
    return *placed.at(levelIndex - placed.at(0)->CurrentSlot.Index);
}

bool MenuFixture::IsShown(const engine::SceneObject* object)
{
    return object->IsActiveInHierarchy();
}

bool MenuFixture::IsShown(const engine::Component* widget)
{
    return IsShown(&widget->Object());
}

engine::Vec2 MenuFixture::ScreenPosition(const engine::SceneObject& object)
{
    return engine::EventSystem::ScreenPoint(object, object.LocalRect().Center()).value();
}

std::vector<std::string> MenuFixture::Events()
{
    return GameRecords::State().at("events");
}

} // namespace thicket
