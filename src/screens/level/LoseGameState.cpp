/*
 * Shows the lose screen, takes the life that the loss costs and leads on to one of three ways out:
 * paying gold bars for more moves, watching videos, or quitting to the map. The life is taken in
 * PostInitialize, not in the constructor, so a lose screen may be built in advance as a fallback
 * and costs nothing unless it is shown. While the screen is open, Update redraws the lives
 * whenever their timer changes.
 */
#include "screens/level/LoseGameState.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/level/GameLevelModel.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "common/StringPool.h"
#include "data/Persistence.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "screens/level/LoseGameRewardAdsState.h"
#include "screens/level/PlayRewardAdsState.h"
#include "screens/level/PlayingState.h"
#include "screens/level/QuitState.h"
#include "screens/level/VideoLadder.h"
#include "screens/map/MapPrepareGameState.h"
#include "screens/shop/RealMoneyShopState.h"
#include "screens/victory/RewardDailyBoosterGameState.h"
#include "services/AdSupport.h"
#include "services/AnalyticsExt.h"
#include "shell/MainModel.h"

#include <algorithm>

namespace thicket {

using namespace LevelScreens;
using InterfaceExt::SafeOnClick;

namespace {

constexpr int ContinueMoves = 5;
constexpr int ContinuePriceStep = 5;

constexpr engine::Vec2 WindowWithBothOffers{600, 900};
constexpr engine::Vec2 WindowWithContinue{600, 750};
constexpr engine::Vec2 WindowWithoutContinue{600, 600};

void GiveLifeBack()
{
    PlayerData& player = Persistence::Player();
    // The upper bound matters with endless lives, where TakeLife has filled the count up: with a
    // maximum of 5, going from 5 stays at 5, while 0 becomes 1.
    player.Lives = std::clamp(player.Lives + 1, 1, Constants::MaxLives);
}

} // namespace

LoseGameState::LoseGameState(GameContextPtr context, InputControllerPtr inputController, bool canContinue,
                             std::string loseReason, bool rewardAdsError)
    : context(std::move(context))
    , inputController(std::move(inputController))
    , canContinue(canContinue)
    , loseReason(std::move(loseReason))
    , rewardAdsError(rewardAdsError)
    , restartPrice(ContinuePriceStep * (this->context->CurrentGame().ContinueCount + 1))
{
}

void LoseGameState::PostInitialize()
{
    MainModel& main = MainModel::Instance();
    GameMenuBinding& menu = GameMenu();
    HideAllMenus();
    menu.PanelLose->SetActive(true);
    menu.LabelLoseReason->SetText(loseReason);

    // Videos are offered only if none has been claimed in this game and a whole ladder of them is
    // available, so that the player does not get stuck halfway up.
    const bool offersVideos = context->CurrentGame().LoseGameRewardAdsUsed <= 0
        && main.AdSupport->IsRewardVideoAvailable(VideoLadder::MaxVideos);
    SetupOffers(offersVideos);
    main.FlyingObjectivesRoot->SetActive(false);

    // Has to come before UpdateLives, which adds one to the count for display. The save comes
    // after both changes to the player, so that it includes them.
    TakeLife();
    RenewMapOffer();
    context->SaveGame(false);

    const int livesShown = UpdateLives();
    menu.TextLoseGoldBars->SetText(StringPool::GetSimpleNumber(context->Player.GoldBarsCurrent));
    menu.TextKeepPlayingPrice->SetText(StringPool::GetSimpleNumber(restartPrice));
    menu.TextKeepPlayingMoves->SetText(fmt::format("+{0}", ContinueMoves));
    // True if the level's number is above LevelUnlocked: with 12 unlocked, level 13 gives true and
    // level 12 false. It is worked out here and used when the player quits.
    isLastLevelPlayed = context->Player.LevelUnlocked < context->CurrentLevel().LevelNumber;

    AnalyticsExt::Custom("game_lose",
                         {"level", context->LevelId, "obj_remain", GameObjective::CountAllObjectives(*context),
                          "ads_available", offersVideos, "ads_error", rewardAdsError, "lives_remain", livesShown});
}

void LoseGameState::SetupOffers(bool offersVideos)
{
    GameMenuBinding& menu = GameMenu();
    // The window is 900 high with both offers, 750 with the paid continue alone and 600 when the
    // level can't be continued.
    if (canContinue)
        menu.WindowLose->SetSizeDelta(offersVideos ? WindowWithBothOffers : WindowWithContinue);
    else
        menu.WindowLose->SetSizeDelta(WindowWithoutContinue);

    menu.SubpanelRewardAds->SetActive(offersVideos);
    // After a failed video the offer stays in place, but its widgets change to the unavailable
    // group.
    for (engine::SceneObject* widget : menu.RewardAdsAvailable)
        widget->SetActive(!rewardAdsError);
    for (engine::SceneObject* widget : menu.RewardAdsUnavailable)
        widget->SetActive(rewardAdsError);
    menu.SubpanelKeepPlaying->SetActive(canContinue);

    SafeOnClick(menu.ButtonLoseContinue, Handler(&LoseGameState::OnContinueClicked));
    SafeOnClick(menu.ButtonLoseAds, Handler(&LoseGameState::OnAdsClicked));
    SafeOnClick(menu.ButtonLoseQuit, Handler(&LoseGameState::OnQuitClicked));
    SafeOnClick(menu.ButtonLoseClose, Handler(&LoseGameState::OnQuitClicked));
}

void LoseGameState::TakeLife() const
{
    // Endless lives fill the count up instead of lowering it. If no life can be taken, that is
    // logged and the screen carries on.
    if (HasEndlessLives()) {
        context->Player.Lives = Constants::MaxLives;
    } else if (!ConsumeLife()) {
        DebugExt::LogError("Failed to consume a life, when the game was lost",
                           DebugErrorCode::LoseGameFailedConsumeLife);
    }
}

int LoseGameState::UpdateLives()
{
    const int shown = ShowLives();
    // Remembered after each redraw, so that HasChanged in Update compares with what is on the
    // screen.
    livesTimer.Remember();
    return shown;
}

int LoseGameState::ShowLives()
{
    GameMenuBinding& menu = GameMenu();
    PlayerData& player = context->Player;
    const bool endless = HasEndlessLives();
    menu.TextLoseLivesCount->SetObjectActive(!endless);
    menu.ButtonLoseMinusLife->SetActive(!endless);
    if (endless) {
        BoosterTools::SetupTimer(&menu.TextLoseLivesEndless->Object(), menu.TextLoseLivesTimer, true,
                                 player.MapEndlessBoostersTime.GetOrDefault(BoosterType::Lives));
        // Stands for endless lives, and also reaches the analytics event as lives_remain.
        return -1;
    }
    menu.TextLoseLivesEndless->SetObjectActive(false);

    // The count includes the life that playing on would give back.
    const int lives = player.UpdateLives(Constants::MaxLives, Constants::LifeRespawnSeconds, platform::Clock::UtcNow());
    // With a maximum of 5, a stored count of 2 is shown as 3. A stored 4 is shown as 5, so the
    // text says that lives are full although one is still missing in the data.
    const int shown = std::clamp(lives + 1, 0, Constants::MaxLives);
    menu.TextLoseLivesCount->SetText(StringPool::GetSimpleNumber(shown));
    menu.TextLoseLivesTimer->SetText(shown < Constants::MaxLives
                                         ? Localization::Format("Lives Timer Format", LivesTimerWatch::TimeLeft())
                                         : Localization::Get("Full Lives"));
    return shown;
}

void LoseGameState::Update(float)
{
    if (livesTimer.HasChanged())
        UpdateLives();
}

void LoseGameState::Destroy()
{
    MainModel::Instance().FlyingObjectivesRoot->SetActive(true);
}

void LoseGameState::OnBack()
{
    OnQuitClicked(nullptr);
}

// The copy works out its price afresh from ContinueCount, which changes only on a paid continue,
// so the player finds the same price on return.
GameStatePtr LoseGameState::Again(bool withAdsError) const
{
    return std::make_shared<LoseGameState>(context, inputController, canContinue, loseReason, withAdsError);
}

void LoseGameState::OnContinueClicked(engine::SceneObject* widget)
{
    if (!canContinue || !AcceptClick(widget != nullptr))
        return;
    AnalyticsExt::Custom("lose_continue", {"level", context->LevelId});
    GiveLifeBack();

    PlayerData& player = context->Player;
    // With a price of 10 and 7 bars the shop opens and nothing is paid. The life has already been
    // given back by then, as the new lose screen behind the shop takes one again.
    if (player.GoldBarsCurrent < restartPrice) {
        Show<RealMoneyShopState>(Again(rewardAdsError));
        return;
    }

    player.GoldBarsCurrent -= restartPrice;
    GameData& game = context->CurrentGame();
    game.SwapLimit = ContinueMoves;
    ++game.ContinueCount;
    PutLifeAtStake();
    context->SaveGame(false);
    Show<PlayingState>(context, inputController);
}

void LoseGameState::OnAdsClicked(engine::SceneObject* widget)
{
    if (!AcceptClick(widget != nullptr))
        return;
    GiveLifeBack();
    // The ladder starts at 1 because it is reached only after the first video has been watched.
    Show<PlayRewardAdsState>(std::make_shared<LoseGameRewardAdsState>(context, inputController, false, 1), Again(true),
                             false);
    AnalyticsExt::Custom("lose_ads", {"level", context->LevelId});
}

void LoseGameState::OnQuitClicked(engine::SceneObject* widget)
{
    if (!AcceptClick(widget != nullptr))
        return;
    context->Grid.ItemSwapLocked = true;
    // The life was already taken when the screen opened. Leaving the mark set would let the map
    // take a second one.
    context->Player.RemoveLifeOnStart = false;
    GameStatePtr next = RewardDailyBoosterGameState::CheckRewardAndWrap(
        context, std::make_shared<MapPrepareGameState>(false), context->LevelIndex, isLastLevelPlayed);
    Show<QuitState>(context, std::move(next), true);
    AnalyticsExt::Custom("lose_quit", {"level", context->LevelId});
}

} // namespace thicket
