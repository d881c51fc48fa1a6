/*
 * Grants at most one random booster a day after a level, and puts a claim panel in front of the
 * state that was to come next. CheckRewardAndWrap decides, books the booster and saves; it returns
 * either the next state untouched or a panel state that holds it. The panel itself only displays
 * the reward, and both the claim button and the back button lead on to the held state.
 */
#include "screens/victory/RewardDailyBoosterGameState.h"

#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "data/Persistence.h"
#include "effects/boosters/BoosterBinding.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "screens/level/LevelScreens.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <algorithm>
#include <vector>

namespace thicket {

namespace {

// Compared with the index of the level just played: 6 gives nothing, 7 may give a booster.
constexpr int FirstDailyBoosterLevelIndex = 7;

MainMenuBinding& MainMenu()
{
    return MainModel::Instance().Menu->MainMenu;
}

// Only boosters that the player can use on the next level. Lives, gold bars and moves are never locked, nor given.
bool IsDailyCandidate(BoosterType type, int levelIndexPlayed)
{
    // The limit itself counts as unlocked: a booster locked up to index 9 is a candidate after
    // level index 9, but not after 8.
    const std::optional<int> lockedUpTo = BoosterTools::LockedUpToLevelIndex(type);
    return lockedUpTo && *lockedUpTo <= levelIndexPlayed;
}

} // namespace

RewardDailyBoosterGameState::RewardDailyBoosterGameState(GameContextPtr context, GameStatePtr nextState,
                                                         BoosterType boosterType, int amount,
                                                         std::string rewardDescriptionKey, bool hideAllPanels)
    : context(std::move(context))
    , nextState(std::move(nextState))
    , boosterType(boosterType)
    , amount(amount)
    , rewardDescriptionKey(std::move(rewardDescriptionKey))
    , hideAllPanels(hideAllPanels)
{
}

void RewardDailyBoosterGameState::PostInitialize()
{
    if (hideAllPanels)
        LevelScreens::HideAllMenus();
    LevelScreens::HideBoard(context.get());

    MainMenuBinding& menu = MainMenu();
    menu.PanelDailyBooster->SetActive(true);
    // Goes through all bindings, so that a booster left visible by an earlier reward is turned
    // off. Only the matching one supplies the details text.
    for (const BoosterBinding& booster : menu.DailyBoosterBinding) {
        booster.Root->SetActive(booster.Type == boosterType);
        if (booster.Type == boosterType)
            menu.TextDailyBoosterDetails->SetText(Localization::Get(booster.TextKeyDescription));
    }
    menu.TextDailyBoosterDescription->SetText(Localization::Get(rewardDescriptionKey));
    // For lives the amount is a number of minutes; for the rest it is a count, so 1 reads "+1".
    menu.TextDailyBoosterAmount->SetText(boosterType == BoosterType::Lives
                                             ? Localization::Format("Minutes Format", amount)
                                             : fmt::format("+{0}", amount));
    InterfaceExt::SafeOnClick(menu.ButtonDailyBoosterClaim, Handler(&RewardDailyBoosterGameState::OnClaimClicked));
}

// The panel belongs to the main menu, not to this state, so it has to be hidden on the way out.
void RewardDailyBoosterGameState::Destroy()
{
    MainMenu().PanelDailyBooster->SetActive(false);
}

void RewardDailyBoosterGameState::OnBack()
{
    OnClaimClicked(nullptr);
}

// Adds nothing to the player's boosters, since CheckRewardAndWrap has done that before the panel
// opens. A click that is not accepted leaves the panel up.
void RewardDailyBoosterGameState::OnClaimClicked(engine::SceneObject* widget)
{
    if (AcceptClick(widget != nullptr))
        LevelScreens::SetState(nextState);
}

// Returns nextState itself when no reward is due, so the caller can show the result either way. It
// has lasting effects when one is due: the date and the booster are written to the player's data
// and a save is requested before the panel exists.
GameStatePtr RewardDailyBoosterGameState::CheckRewardAndWrap(GameContextPtr context, GameStatePtr nextState,
                                                             int levelIndexPlayed, bool isLastLevelPlayed)
{
    // The stored date is already local: converting it again would move it to another day west of Greenwich.
    PlayerData& player = Persistence::Player();
    const platform::DateTime today = platform::Clock::Today();
    if (!isLastLevelPlayed || levelIndexPlayed < FirstDailyBoosterLevelIndex
        || player.LastDailyBoosterReward.Date() == today)
        return nextState;

    std::vector<BoosterType> candidates;
    for (const BoosterBinding& booster : MainMenu().DailyBoosterBinding) {
        if (IsDailyCandidate(booster.Type, levelIndexPlayed))
            candidates.push_back(booster.Type);
    }
    // Comes before the date is stored, so a day on which nothing is unlocked is not used up. It
    // also keeps an empty list away from the draw.
    if (candidates.empty())
        return nextState;

    const BoosterType type = SelectBooster(candidates);
    // Date and booster change together ahead of the one save, so neither is stored without the
    // other. Closing the game on the panel therefore does not undo the reward.
    player.LastDailyBoosterReward = today;
    // Adds one, which has to agree with the amount of 1 passed to the panel below.
    ++player.Boosters[type];
    Persistence::SaveOrCarryOn();
    return std::make_shared<RewardDailyBoosterGameState>(std::move(context), std::move(nextState), type, 1,
                                                         "Reward Daily Booster", true);
}

// Draws by the daily chance table, with a filter that admits only the candidates. The span looks
// into the caller's vector, which must outlive the call.
BoosterType RewardDailyBoosterGameState::SelectBooster(std::span<const BoosterType> candidates)
{
    const auto isCandidate = [&](BoosterType type) { return std::ranges::find(candidates, type) != candidates.end(); };
    return BoosterTools::Draw(BoosterTools::MapVideoAdsRewardChanceDaily, isCandidate,
                              DebugErrorCode::DailyRewardUnexpectedRnd, BoosterType::Hypercolor);
}

} // namespace thicket
