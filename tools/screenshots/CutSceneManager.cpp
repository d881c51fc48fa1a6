/*
 * Stages one board after another, saves a picture of each, and ends with the map.
 * CreateScreenshots prepares the screen and walks through Shots; for each,
 * FinishSceneAndScreenshot has CreateField build the board from a seed, dresses the panels, takes
 * the picture and clears the game away. The shots share the persistent player and the main model,
 * so they must run one at a time. They are routines that give up control between frames, so the
 * application has to be stepped for them to get on.
 */
#include "screenshots/CutSceneManager.h"

#include "board/CascadeTracker.h"
#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/input/InputController.h"
#include "board/level/GameMapModel.h"
#include "common/DebugExt.h"
#include "common/Rnd.h"
#include "data/Persistence.h"
#include "effects/boosters/BoosterTools.h"
#include "effects/props/StaticPropController.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "screens/level/PlayingState.h"
#include "screens/map/MapPrepareGameState.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"
#include "shell/StartUpStates.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace thicket {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

// NoLevelIndex only fills the level's place in the map's file name, which becomes
// "Screen-04-l-1.png".
constexpr int MapLevelIndex = 36, MapNameIndex = 4, NoLevelIndex = -1;
constexpr int AllBoostersUnlockedIndex = 100;

// Turns the jewels in the given cells, written as (column, row), into specials. Which cells hold a
// jewel depends on the level and the seed, so a change to either may call for other cells.
void Plant(GameContext& context, EffectType special, std::initializer_list<Point> cells)
{
    for (const Point cell : cells) {
        ItemController* item = context.Grid.Items[cell.X + cell.Y * Constants::GridWidth];
        if (!item)
            throw std::runtime_error(fmt::format("{} has no jewel at ({}, {})", context.LevelId, cell.X, cell.Y));
        item->GenerateEffect(special);
    }
}

void LeaveAsItIs(GameContext&) {}

void PlantColorBomb(GameContext& context)
{
    Plant(context, EffectType::HyperColor, {{0, 5}});
}

// Every other flower is about to bloom, and every sixth does.
void PlantGarden(GameContext& context)
{
    Plant(context, EffectType::Butterfly, {{1, 2}, {5, 7}, {5, 2}, {0, 7}});
    Plant(context, EffectType::HyperColor, {{6, 7}});
    for (int index = 0; index < Constants::CellCount; index += 2) {
        // Even cells only: 0, 6 and 12 get five hits, while 2, 4, 8 and 10 get four.
        for (int hits = index % 6 == 0 ? 5 : 4; hits > 0; --hits) {
            // Looked up again before each hit, since a hit may change what the cell holds.
            StaticPropController* prop = context.Grid.BackProps[index];
            if (prop && HasAny(prop->PropType, PropType::AnyFlower))
                prop->Explode(0);
        }
    }
}

void PlantBlasts(GameContext& context)
{
    Plant(context, EffectType::Vertical, {{3, 5}, {4, 4}, {5, 2}, {5, 4}, {4, 6}});
    Plant(context, EffectType::NineCells, {{3, 8}, {5, 8}});
}

struct Shot {
    int Seed, LevelIndex, NameIndex;
    void (*SetUp)(GameContext&);
};

// The rows go by level index, while the third number orders the pictures by file name. It skips 4,
// which is the map's.
constexpr auto Shots = std::to_array<Shot>({
    {4, 62, 5, PlantColorBomb},
    {5, 64, 2, LeaveAsItIs},
    {5, 72, 1, LeaveAsItIs},
    {5, 83, 3, LeaveAsItIs},
    {11, 94, 6, PlantGarden},
    {5, 129, 8, LeaveAsItIs},
    {5, 131, 7, LeaveAsItIs},
    {5, 170, 10, LeaveAsItIs},
    {5, 203, 9, PlantBlasts},
});

// Only the upper end is checked, so the index must not be negative. The reference points into the
// main model's map.
const GameLevelModel& LevelAt(int levelIndex)
{
    const GameMapModel& map = *MainModel::Instance().Map;
    if (levelIndex >= map.LevelCount())
        throw std::out_of_range(fmt::format("there is no level with the index {}", levelIndex));
    return map.Levels[levelIndex];
}

// The boards are never made the current screen, so the parts of the play screen are switched on by
// hand. HideAll comes first, as it would otherwise undo what follows.
void ShowPlayScreen()
{
    MainModel& main = MainModel::Instance();
    main.Menu->HideAll();
    main.Menu->GameMenu.PanelGameTop->SetActive(true);
    main.Menu->GameMenu.PanelGameBottom->SetActive(true);
    main.Background->SetEnabled(true);
    main.PlayField->SetActive(true);
    main.FlyingObjectivesRoot->SetActive(true);
    main.Selection->SetActive(false);
    main.Menu->MainMenu.PanelLoading->SetActive(false);
}

// The panels of a game that is going well.
void DressPanels(GameContext& context)
{
    MainModel& main = MainModel::Instance();
    GameMenuBinding& menu = main.Menu->GameMenu;
    GameData& game = context.CurrentGame();
    // Just above the two-star mark. It is set after the board has come to rest, so no late cascade
    // adds to it.
    game.Score = context.CurrentLevel().TwoStarsScore + 25;
    menu.InitializeGameInterface(context);
    menu.UpdateScore(context.CurrentLevel(), game.Score, true, 1);

    auto& boosters = context.Player.Boosters;
    boosters[BoosterType::Comet] = 7;
    boosters[BoosterType::LiquidRainbow] = 1;
    boosters[BoosterType::Hammer] = 5;
    boosters[BoosterType::FreeSwap] = 1;
    // The counts above must be in place before the buttons are set up from them.
    BoosterTools::SetupBoosters(menu.Boosters, context.CurrentLevel(), AllBoostersUnlockedIndex);
    main.Selection->SetActive(false);
}

// Moves the board on by a whole second in each frame until nothing is in progress. It sets no
// limit itself; TakeScreenshots gives up after its own number of frames. The state is taken by
// value so that the routine keeps it alive while it waits.
Routine FastForwardToRest(GameStatePtr playing)
{
    while (playing->GetGameContext()->IsAnythingInProgress()) {
        playing->Update(1);
        co_await NextFrame{};
    }
}

} // namespace

Routine CutSceneManager::CreateScreenshots(int w, int h, bool fs)
{
    engine::Screen::SetResolution(w, h, fs);
    co_await WaitSeconds{1};
    // The first step of start-up fits the cameras to the screen.
    std::make_shared<PrepareToInitializeState>()->PostInitialize();
    co_await NextFrame{};
    ShowPlayScreen();
    co_await NextFrame{};

    for (const Shot& shot : Shots)
        co_await FinishSceneAndScreenshot(shot.Seed, shot.LevelIndex, shot.NameIndex, shot.SetUp);

    DebugExt::Log(fmt::format("Running map {}x{}", w, h));
    PlayerData& player = Persistence::Player();
    // The map shows the player's progress, so these values go in before its state is set.
    player.LevelUnlocked = LevelAt(MapLevelIndex).LevelNumber;
    player.GoldBarsCurrent = 177;
    player.Lives = 5;
    MainModel::Instance().SetState(std::make_shared<MapPrepareGameState>(true));
    // Unlike the boards, the map is the current screen and is given half a second to settle before
    // the picture.
    co_await WaitSeconds{0.5f};
    co_await ScreenshotEncode(NoLevelIndex, MapNameIndex);
    DebugExt::Log(fmt::format("Completed {}x{}", w, h));
}

Routine CutSceneManager::FinishSceneAndScreenshot(int seed, int levelIndex, int nameIndex, SceneSetUp setUp)
{
    DebugExt::Log(fmt::format("Running {}...", levelIndex));
    MainModel& main = MainModel::Instance();
    const GameLevelModel& level = LevelAt(levelIndex);
    const auto input = std::make_shared<InputController>(main.EventSystem);
    const auto context = std::make_shared<GameContext>(input, GameStyle::Gems, level, levelIndex);
    // The backgrounds repeat: with 10 of them, level index 62 would get number 2.
    main.Background->Sprite = main.Backgrounds.at(levelIndex % main.Backgrounds.size());
    co_await CreateField(seed, context, &level, input, setUp);

    DressPanels(*context);
    co_await ScreenshotEncode(levelIndex, nameIndex);

    // Nothing of this game may be left for the next shot, neither the board nor the player's
    // current and saved game.
    context->Destroy();
    Persistence::Player().CurrentGame = nullptr;
    Persistence::Player().SavedGames.Remove(level.LevelId);
    co_await NextFrame{};
    DebugExt::Log(fmt::format("Running {} done", levelIndex));
}

// The shared pointers are taken by value, as the routine needs them after each wait. `levelModel`
// is a plain pointer and must outlive it.
Routine CutSceneManager::CreateField(int seed, std::shared_ptr<GameContext> context, const GameLevelModel* levelModel,
                                     std::shared_ptr<InputController> inputController, SceneSetUp setUp)
{
    PlayerData& player = Persistence::Player();
    // The player's current game is set before the board is generated, and saved under the level's
    // id, from where FinishSceneAndScreenshot removes it.
    player.CurrentGame = player.NewGame(levelModel->LevelId, levelModel->SwapLimit, 0);
    player.SavedGames[levelModel->LevelId] = player.CurrentGame;
    // Seeded right before the board is generated, so that the seed settles what comes up. A random
    // draw put in between would change the pictures and might leave a cell that `setUp` needs
    // without its jewel.
    Rnd::SetSeed(seed, true);
    context->UpdateGameFieldUtility(0);
    context->GenerateProps(0);
    context->GenerateItems(true, false, BoosterType::None);
    co_await NextFrame{};

    // It is never the current screen, so the board moves only when it is told to.
    const GameStatePtr playing = std::make_shared<PlayingState>(context, inputController);
    playing->PostInitialize();
    // The board must be at rest before `setUp` runs, as its cells are fixed and falling jewels
    // would shift under it.
    co_await FastForwardToRest(playing);

    context->CascadeTracker.BeginCascade(false);
    inputController->ResetAllInputStates(*context);
    setUp(*context);
    // What `setUp` has started must run its course as well before the picture.
    co_await FastForwardToRest(playing);

    // The sparks of the set-up die down.
    for (const double end = engine::Time::RealTime() + 1; engine::Time::RealTime() < end;) {
        // Small steps here, where FastForwardToRest takes a second at a time, so the effects play
        // out smoothly.
        playing->Update(1.0f / 60);
        co_await NextFrame{};
    }
}

Routine CutSceneManager::ScreenshotEncode(int index, int nameIndex)
{
    // Waits until the frame is fully drawn; an earlier capture could miss part of it.
    co_await engine::EndOfFrame{};
    const engine::Bitmap picture = engine::Screen::Capture();
    co_await NextFrame{};

    // Named after the size of the captured picture itself, not the size asked for.
    const std::filesystem::path folder = fmt::format("ScreenShots/{}x{}", picture.Width, picture.Height);
    std::filesystem::create_directories(folder);
    // Level index 94 with the name index 6 gives "Screen-06-l94.png".
    picture.SavePng(folder / fmt::format("Screen-{:02}-l{}.png", nameIndex, index));
    co_await WaitSeconds{0.01f};
}

} // namespace thicket
