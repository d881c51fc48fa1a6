/*
 * Runs the level frame by frame: the board moves first, then input, the counters and the
 * objectives, and the end of the level is judged last. Pause and the shop are given a fresh
 * PlayingState over the same context and input to come back to, so what must survive them belongs
 * in the context and not in this screen.
 */
#include "screens/level/PlayingState.h"

#include "board/GameContext.h"
#include "board/input/InputController.h"
#include "common/Localization.h"
#include "data/PlayerData.h"
#include "effects/boosters/BoosterBinding.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "screens/level/ActivateBoosterState.h"
#include "screens/level/LevelScreens.h"
#include "screens/level/LoseGameState.h"
#include "screens/level/PauseState.h"
#include "screens/shop/GoldBarShopState.h"
#include "screens/victory/PreWinGameState.h"
#include "services/AdSupport.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

namespace thicket {

using namespace LevelScreens;

PlayingState::PlayingState(GameContextPtr context, InputControllerPtr input)
    : BasePlayingState(std::move(context), std::move(input))
{
}

void PlayingState::PostInitialize()
{
    // The controller is shared with the screens before and after this one, so input begun there is
    // reset before play goes on.
    input->ResetAllInputStates(*context);
    tryLoadRewardVideoTime = LoadRewardVideoTime;

    MainModel& main = MainModel::Instance();
    HideAllMenus();
    GameMenu().SetupPlayGameInterface(Handler(&PlayingState::OnPauseClicked));
    main.Menu->MapMenu.EffectRenderRoot->SetActive(false);
    main.Background->SetEnabled(true);
    UpdateMovesAndScore(true, 0);
    BoosterTools::SetupBoosters(GameMenu().Boosters, context->CurrentLevel(), context->LevelIndex,
                                Handler(&PlayingState::OnBoosterClicked));
}

void PlayingState::Update(float deltaTime)
{
    const bool hasMoves = context->Update(deltaTime, true);
    input->Update(deltaTime, *context);
    TryLoadRewardVideo(deltaTime);
    UpdateMovesAndScore(false, deltaTime);
    CheckObjectivesAndUpdateInterface();

    // Victory does not wait for the board to settle, but defeat does: the last cascade can still win the level.
    if (CheckVictory())
        Show<PreWinGameState>(context);
    else if (!hasMoves)
        Lose(false, "No Possible Moves");
    else if (IsOutOfMoves() && !context->IsAnythingInProgress())
        Lose(true, "Zero Moves");
}

// Both defeats end here. canContinue is true when the moves have run out and false when the board
// has no possible move.
void PlayingState::Lose(bool canContinue, const char* reasonKey)
{
    Show<LoseGameState>(context, input, canContinue, Localization::Get(reasonKey), false);
}

void PlayingState::TryLoadRewardVideo(float deltaTime)
{
    tryLoadRewardVideoTime -= deltaTime;
    if (tryLoadRewardVideoTime > 0)
        return;
    // Restarts from the full 15 instead of adding to what is left, so one very long frame leads to
    // a single request and not to several in a row.
    tryLoadRewardVideoTime = LoadRewardVideoTime;
    MainModel::Instance().AdSupport->TryLoadRewardVideo();
}

void PlayingState::OnBack()
{
    OnPauseClicked(nullptr);
}

void PlayingState::OnPauseClicked(engine::SceneObject* widget)
{
    // The back key arrives with a null widget, which tells AcceptClick that no button was touched.
    if (AcceptClick(widget != nullptr))
        Show<PauseState>(context, input, std::make_shared<PlayingState>(context, input), false);
}

void PlayingState::OnBoosterClicked(BoosterBinding& booster, bool isDisallowed)
{
    // A tap on a disallowed booster still passes through AcceptClickAndStay before it is dropped;
    // a tap on a busy board does not reach it.
    if (context->IsAnythingInProgress() || !AcceptClickAndStay() || isDisallowed)
        return;

    // This tap leaves the screen after all, so later events are ignored from here on.
    ignoreEvents = true;
    // An endless booster needs no stock: at a count of 0 it is still activated, while another
    // booster at 0 leads to the shop.
    if (context->Player.Boosters.GetOrDefault(booster.Type) > 0 || BoosterTools::IsEndless(booster.Type))
        Show<ActivateBoosterState>(context, input, booster);
    else
        Show<GoldBarShopState>(std::make_shared<PlayingState>(context, input), nullptr, booster.Type, false, false);
}

} // namespace thicket
