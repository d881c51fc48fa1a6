/*
 * Turns a finished level into a saved win and a chain of follow-up screens. On entry the result is
 * written to the profile first; the returned Record then feeds the texts, the animations and the
 * analytics event. Leaving by button, back or application quit goes through one handler, which
 * builds the chain from the map outwards and enters it through QuitState. What later steps need,
 * such as the first-win flag, is kept in members, because by then the profile already holds the
 * new state.
 */
#include "screens/victory/WinGameState.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/level/GameLevelModel.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "data/Persistence.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "screens/level/QuitState.h"
#include "screens/map/MapPrepareGameState.h"
#include "screens/menu/BegRateGameState.h"
#include "screens/victory/RewardDailyBoosterGameState.h"
#include "screens/victory/RewardWin5GameState.h"
#include "services/AnalyticsExt.h"
#include "services/GenericShopItem.h"
#include "services/InAppSupport.h"

#include <algorithm>

namespace thicket {

using namespace LevelScreens;

namespace {

constexpr int LevelsPerGoldReward = 5;
constexpr int GoldReward = 3;
constexpr int LevelsBetweenRatePrompts = 200;
constexpr std::string_view WelcomeLevelId = "T1";

// Thresholds are tested from the highest down, so the first one reached decides. With thresholds
// 100, 200 and 300, a score of 200 gives 2 stars and 99 gives 0.
int StarsFor(std::int64_t score, const GameLevelModel& level)
{
    if (score >= level.ThreeStarsScore)
        return 3;
    if (score >= level.TwoStarsScore)
        return 2;
    return score >= level.OneStarScore ? 1 : 0;
}

void Grant(const GameLevelReward& reward, PlayerData& player)
{
    if (reward.BoosterType == BoosterType::GoldBars) {
        player.GoldBarsCurrent += reward.Amount;
    } else if (reward.BoosterType == BoosterType::Lives) {
        // For lives the amount is a number of minutes, not of lives: 30 gives half an hour of
        // endless lives. The item's count stays 0, because GenericShopItem throws when a type
        // other than Pig has both a count and a time.
        InAppSupport::AddSingleItem(
            GenericShopItem(BoosterType::Lives, 0, platform::TimeSpan::FromMinutes(reward.Amount)));
    } else {
        player.Boosters[reward.BoosterType] += reward.Amount;
    }
}

} // namespace

WinGameState::WinGameState(GameContextPtr context, bool isSkippingEffects)
    : context(std::move(context))
    , isSkippingEffects(isSkippingEffects)
{
}

void WinGameState::PostInitialize()
{
    engine::Time::SetTimeScale(1);
    HideAllMenus();
    HideBoard(context.get());

    // Read before RecordWin, which clears player.CurrentGame and removes the saved game.
    const int movesLeft = context->CurrentGame().SwapLimit;
    const Record record = RecordWin(*context);
    FinalScore = record.Score;
    isLastLevelPlayed = record.IsFirstWin;
    rewardForWin5 = record.RewardForWin5;
    goldBarsForPig = record.GoldBarsForPig;
    // The display starts from the amount before the win, so that the landing bars can count it up
    // to what is already saved.
    goldBarsPigVisual = std::min(record.GoldBarsInPigBefore, Constants::MaxGoldBarsInPig);
    goldBarsPerStarVisual = record.GoldBarsPerStar;

    GameMenuBinding& menu = GameMenu();
    menu.TextFinalScore->SetText(Localization::Format("Score Format", FinalScore));
    menu.PanelWin->SetActive(true);
    InterfaceExt::SafeOnClick(menu.ButtonWinContinue, Handler(&WinGameState::OnContinueClicked));
    InterfaceExt::SafeOnClick(menu.ButtonWinClose, Handler(&WinGameState::OnContinueClicked));
    StartAnimations(record.Stars, record.OldStars);

    AnalyticsExt::Custom("game_win",
                         {"level", context->LevelId, "swap_rem", movesLeft, "skip_final", isSkippingEffects});
}

WinGameState::Record WinGameState::RecordWin(GameContext& context)
{
    PlayerData& player = context.Player;
    const GameLevelModel& level = context.CurrentLevel();
    Record record;

    // Passes at most once per level, since LevelUnlocked is raised at once, so replays never give
    // the fifth-level gold. Index 4 pays, as (4 + 1) % 5 is 0; index 5 does not.
    if (player.LevelUnlocked < level.LevelNumber) {
        player.LevelUnlocked = level.LevelNumber;
        record.IsFirstWin = true;
        record.RewardForWin5 = (context.LevelIndex + 1) % LevelsPerGoldReward == 0;
    }

    record.Score = context.CurrentGame().Score;
    record.Stars = StarsFor(record.Score, level);
    record.OldStars = player.LevelStars.GetOrDefault(context.LevelId);
    player.LevelStars[context.LevelId] = std::max(record.OldStars, record.Stars);

    int& pig = player.GoldBarsInPig;
    record.GoldBarsPerStar = std::max(1, level.GoldBarsPerStar);
    // Pays only for stars not earned before, so OldStars has to be read before the maximum is
    // stored. With 2 bars per star, going from 1 to 3 stars gives 4, and a replay with fewer stars
    // gives 0 rather than a negative amount.
    record.GoldBarsForPig = record.GoldBarsPerStar * std::max(0, record.Stars - record.OldStars);
    record.GoldBarsInPigBefore = pig;
    pig = std::min(pig + record.GoldBarsForPig, Constants::MaxGoldBarsInPig);

    if (record.RewardForWin5)
        player.GoldBarsCurrent += GoldReward;

    player.SavedGames.Remove(context.LevelId);
    player.CurrentGame = nullptr;
    player.RemoveLifeOnStart = false;
    context.SaveGame(false);

    DebugExt::Log(fmt::format("Added to pig: {}; pig total: {}; for 5th level: {}", record.GoldBarsForPig,
                              player.GoldBarsInPig, record.RewardForWin5 ? "True" : "False"));
    return record;
}

void WinGameState::Destroy()
{
    destroyed = true;
}

void WinGameState::OnBack()
{
    OnContinueClicked(nullptr);
}

// What the win gives beyond the win screen is given on leaving it, so a game that ends here leaves it as a continue
// would.
void WinGameState::OnApplicationQuit()
{
    OnContinueClicked(nullptr);
}

void WinGameState::OnContinueClicked(engine::SceneObject* widget)
{
    // Building the chain grants rewards, so a refused click has to return before any of it is
    // built.
    if (!AcceptClick(widget != nullptr))
        return;
    // The outermost pop-up shows first. All rewards are granted here, and the level is left on the way, so closing
    // the game on a pop-up loses none.
    GameStatePtr map = std::make_shared<MapPrepareGameState>(false);
    Show<QuitState>(context, WrapInLevelRewards(WrapInRewardWin5(WrapInRewardDailyBooster(WrapInVote(map)))), true);
}

GameStatePtr WinGameState::WrapInVote(GameStatePtr next) const
{
    // The gap is measured from LevelVote. With LevelVote at 200, an unlocked level of 399 is still
    // too early, as 399 - 200 = 199, while 400 prompts again.
    const PlayerData& player = context->Player;
    if (player.DisabledVote || player.CastedVote || player.LevelUnlocked < LevelsBetweenRatePrompts
        || player.LevelUnlocked - LevelsBetweenRatePrompts < player.LevelVote)
        return next;
    return std::make_shared<BegRateGameState>(context, std::move(next));
}

GameStatePtr WinGameState::WrapInRewardDailyBooster(GameStatePtr next) const
{
    return RewardDailyBoosterGameState::CheckRewardAndWrap(context, std::move(next), context->LevelIndex,
                                                           isLastLevelPlayed);
}

GameStatePtr WinGameState::WrapInRewardWin5(GameStatePtr next) const
{
    if (!rewardForWin5)
        return next;
    return std::make_shared<RewardWin5GameState>(std::move(next));
}

GameStatePtr WinGameState::WrapInLevelRewards(GameStatePtr next) const
{
    PlayerData& player = context->Player;
    const GameLevelReward& reward = context->CurrentLevel().Reward;
    // Stars and the first win play no part here: the flag kept per level is what stops a second
    // grant.
    if (player.LevelRewardCollected.GetOrDefault(context->LevelId) || reward.BoosterType == BoosterType::None)
        return next;

    // The flag and the reward change together ahead of one save, so that the file does not hold
    // one without the other.
    player.LevelRewardCollected[context->LevelId] = true;
    Grant(reward, player);
    Persistence::SaveOrCarryOn();

    const char* headline = context->LevelId == WelcomeLevelId ? "Reward Welcome Lives" : "Reward Win Level Booster";
    return std::make_shared<RewardDailyBoosterGameState>(context, std::move(next), reward.BoosterType, reward.Amount,
                                                         headline, true);
}

} // namespace thicket
