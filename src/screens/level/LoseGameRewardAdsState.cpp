/*
 * Runs the reward ladder after a lost level: the player either watches one more video or claims
 * what the videos so far have earned. Each step up is a new state object with a higher count, so
 * nothing is paid out until the claim. The claim adds the moves, saves and returns to play.
 */
#include "screens/level/LoseGameRewardAdsState.h"

#include "board/CascadeTracker.h"
#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/InterfaceExt.h"
#include "data/GameData.h"
#include "effects/ButterflyController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "screens/level/PlayRewardAdsState.h"
#include "screens/level/PlayingState.h"
#include "screens/level/VideoLadder.h"

namespace thicket {

using namespace LevelScreens;

namespace {

constexpr int MovesForOneVideo = 2;
// The total for two or more videos, not an addition to the first: one video gives 2 moves, two
// give 3 rather than 5.
constexpr int MovesForMoreVideos = 3;
constexpr int ButterfliesForAllVideos = 2;
constexpr float ButterflyCirclingTime = 1;

} // namespace

LoseGameRewardAdsState::LoseGameRewardAdsState(GameContextPtr context, InputControllerPtr inputController,
                                               bool rewardAdsError, int rewardCount)
    : context(std::move(context))
    , inputController(std::move(inputController))
    , rewardAdsError(rewardAdsError)
    , rewardCount(rewardCount)
{
}

void LoseGameRewardAdsState::PostInitialize()
{
    HideAllMenus();
    GameMenuBinding& menu = GameMenu();
    menu.PanelLoseRewardAds->SetActive(true);

    VideoLadder{*menu.WindowLoseRewardAds, *menu.LabelLoseRewardMessage, menu.LoseRewardsCheck,
                *menu.ButtonLoseRewardAds, *menu.LabelLoseRewardsError}
        .Show(rewardCount, rewardAdsError);

    InterfaceExt::SafeOnClick(menu.ButtonLoseRewardAds, Handler(&LoseGameRewardAdsState::OnAdsClicked));
    InterfaceExt::SafeOnClick(menu.ButtonLoseRewardClaim, Handler(&LoseGameRewardAdsState::OnClaimClicked));
}

void LoseGameRewardAdsState::OnBack()
{
    // Back claims the reward instead of dropping it, so videos already watched are not lost.
    OnClaimClicked(nullptr);
}

void LoseGameRewardAdsState::OnAdsClicked(engine::SceneObject* widget)
{
    if (!AcceptClick(widget != nullptr))
        return;
    // Both outcomes are prepared before the video starts: one rung higher if it was watched, the
    // same rung with the error shown if it failed. From rung 1 that is 2 or 1.
    Show<PlayRewardAdsState>(std::make_shared<LoseGameRewardAdsState>(context, inputController, false, rewardCount + 1),
                             std::make_shared<LoseGameRewardAdsState>(context, inputController, true, rewardCount),
                             false);
}

void LoseGameRewardAdsState::OnClaimClicked(engine::SceneObject* widget)
{
    if (!AcceptClick(widget != nullptr))
        return;
    GameData& game = context->CurrentGame();
    // A count above zero keeps LoseGameState from offering videos again if this game is lost once
    // more.
    game.LoseGameRewardAdsUsed += rewardCount;
    game.SwapLimit += rewardCount == 1 ? MovesForOneVideo : MovesForMoreVideos;
    // The level is in play again, with the life that the videos gave back at stake.
    PutLifeAtStake();
    context->SaveGame(false);
    Show<PlayingState>(context, inputController);
    // The full ladder earns the butterflies on top of the 3 moves.
    if (rewardCount == VideoLadder::MaxVideos)
        ReleaseButterflies();
}

void LoseGameRewardAdsState::ReleaseButterflies()
{
    // Integer division: a width of 9 gives column 4.
    const Point centre{Constants::GridWidth / 2, Constants::GridHeight / 2};
    context->CascadeTracker.BeginCascade(false);
    for (int i = 0; i < ButterfliesForAllVideos; ++i) {
        context->Grid.UpdateList.AddLast(context->Make<ButterflyController>(
            EffectType::Butterfly, *context, context->Grid, centre, true, ButterflyCirclingTime));
    }
}

} // namespace thicket
