/*
 * Sets up a new game on a level and hands it over. PostInitialize prepares the scene and builds
 * the input controller and the context; StartGame then creates the game record, seeds the random
 * numbers, fills the board and puts a life at stake. The first Update passes context and
 * controller on to the play or tutorial screen, which share them, so the board outlives this
 * screen.
 */
#include "screens/level/StartPlayingState.h"

#include "board/GameContext.h"
#include "board/TutorialContext.h"
#include "board/input/InputController.h"
#include "board/level/GameMapModel.h"
#include "common/DebugExt.h"
#include "common/Rnd.h"
#include "data/Persistence.h"
#include "engine/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "platform/Clock.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "screens/level/PlayingState.h"
#include "screens/tutorial/TutorialStates.h"
#include "services/AdSupport.h"
#include "services/AnalyticsExt.h"
#include "shell/MainModel.h"

namespace thicket {

using namespace LevelScreens;

StartPlayingState::StartPlayingState(int levelIndex, bool restoreAllowed, BoosterType rewardBooster)
    : levelIndex(levelIndex)
    , restoreAllowed(restoreAllowed)
    , rewardBooster(rewardBooster)
{
}

void StartPlayingState::Initialize()
{
    GameMenu().Initialize();
    MainModel::Instance().AdSupport->TryLoadRewardVideo();
}

void StartPlayingState::PostInitialize()
{
    engine::Screen::SetKeepAwake(true);
    HideAllMenus();
    ShowScenery();

    MainModel& main = MainModel::Instance();
    const GameLevelModel& levelModel = main.Map->Levels.at(levelIndex);
    inputController = std::make_shared<InputController>(main.EventSystem);
    context = std::make_shared<GameContext>(inputController, GameStyle::Gems, levelModel, levelIndex);
    StartGame(levelModel);

    GameMenu().PanelGameTop->SetActive(true);
    // Comes after StartGame, so that the interface is set up over a context whose record and board
    // are in place.
    GameMenu().InitializeGameInterface(*context);
}

void StartPlayingState::ShowScenery() const
{
    MainModel& main = MainModel::Instance();
    main.Background->SetEnabled(true);
    // The backgrounds repeat in turn: with 4 of them, level index 5 gets number 1. The list must
    // not be empty, or the remainder would divide by zero.
    main.Background->Sprite = main.Backgrounds.at(levelIndex % main.Backgrounds.size());
    main.PlayField->SetActive(true);
    main.PlayFieldBottles->SetActive(false);
    main.FlyingObjectivesRoot->SetActive(true);
    main.Selection->SetActive(false);
}

void StartPlayingState::StartGame(const GameLevelModel& levelModel)
{
    PlayerData& player = Persistence::Player();
    // Drops the saves of all levels, not just this one, so the record added below starts as the
    // only entry.
    player.SavedGames.Clear();
    if (player.Lives <= 0 && !HasEndlessLives())
        DebugExt::LogError("Starting a game, when there are no lives", DebugErrorCode::StartNoLives);

    // The level's limit and its manual adjustment are added up: 20 with an adjustment of -2 gives
    // 18 moves.
    player.CurrentGame = player.NewGame(levelModel.LevelId, levelModel.SwapLimit + levelModel.ManualSwapLimitAdjust, 0);
    // The record is entered in two places, which QuitState clears separately: CurrentGame on every
    // exit, this entry only when the save is to be deleted.
    player.SavedGames[levelModel.LevelId] = player.CurrentGame;

    // A tutorial seeds again, so that its board is always the same.
    Rnd::SetSeed(Rnd::ClockSeed(), false);
    // Must run before the props and items are generated; a seed set after them would come too late
    // for this board.
    context->TutorialContext.StartTutorial();

    context->UpdateGameFieldUtility(0);
    context->GenerateProps(0);
    context->GenerateItems(true, true, rewardBooster);

    // Closing the game is no way out of a lost level.
    PutLifeAtStake();
    context->SaveGame(false);

    AnalyticsExt::Custom("game_start", {"level", levelModel.LevelId});
}

void StartPlayingState::Update(float)
{
    if (context->TutorialContext.IsInTutorial())
        Show<TutorialSetupStepState>(context, inputController);
    else
        Show<PlayingState>(context, inputController);
}

bool StartPlayingState::ResetEnvironment()
{
    QuitToMainMenu(context);
    return true;
}

bool StartPlayingState::IsAnythingInProgress() const
{
    // The context is null until PostInitialize builds it, and until then nothing counts as in
    // progress.
    return context && context->IsAnythingInProgress();
}

bool StartPlayingState::IsAnythingCausalInProgress() const
{
    return context && context->IsAnythingCausalInProgress();
}

} // namespace thicket
