/*
 * Decides which boosters may be used, fills in their buttons, takes a used one from the player and
 * draws the boosters that rewards give. Stock, activation and endless times come from the saved
 * player data, and the locks come from the level and the unlock table. SetupBoosters applies these
 * rules to a row of buttons, while the reward functions pass them to Draw as a filter. Ask the
 * matching "allowed" function before generating a reward, since Draw gives its fallback when
 * nothing is on offer.
 */
#include "effects/boosters/BoosterTools.h"

#include "board/GameContext.h"
#include "board/TutorialContext.h"
#include "board/level/GameMapModel.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "common/Rnd.h"
#include "common/StringPool.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "shell/MainModel.h"

#include <algorithm>

namespace thicket::BoosterTools {

namespace {

constexpr std::string_view EndlessCountText =
    "<font=\"Puree Black\" material=\"Puree Black Small Outline Material\"><size=200%>∞";
constexpr int CountShownAsMany = 99;

// Lets the last entry win although the shares may add up to slightly less than 1.
constexpr float DrawMargin = 0.00001f;

platform::DateTime EndlessUntil(BoosterType boosterType)
{
    return Persistence::Player().MapEndlessBoostersTime.GetOrDefault(boosterType);
}

// Picks the format by the largest unit needed: 30 hours left takes the days format, 3 hours the
// long one, and 59 minutes the lives one, as does a time that has already run out.
std::string_view TimerFormatKey(platform::TimeSpan left)
{
    if (left >= platform::TimeSpan::FromDays(1))
        return "Days Timer Format";
    return left >= platform::TimeSpan::FromHours(1) ? "Long Timer Format" : "Lives Timer Format";
}

std::string_view CountText(int count, bool isEndless)
{
    // Tested before the count, so that a player with endless use and no stock sees the endless
    // sign and not "+".
    if (isEndless)
        return EndlessCountText;
    if (count == 0)
        return "+";
    // 98 is shown as it is; from 99 on the label reads "99+".
    return count < CountShownAsMany ? std::string_view(StringPool::GetSimpleNumber(count)) : "99+";
}

void SetupButton(const BoosterBinding& booster, bool isDisallowed)
{
    const PlayerData& player = Persistence::Player();
    const int count = player.Boosters.GetOrDefault(booster.Type);
    const bool isEndless = IsEndless(booster.Type);
    // An activation may outlast the stock it was made with, so the mark also needs at least one
    // booster in hand. Endless use shows its timer instead.
    const bool isChecked = player.ActivatedBoosters.GetOrDefault(booster.Type) && count >= 1 && !isEndless;

    // With an empty slot, the slot and the button swap places. Without one, the button stays
    // visible when disallowed and shows its lock, if it has one.
    booster.Root->SetActive(!booster.EmptySlot || !isDisallowed);
    if (booster.EmptySlot)
        booster.EmptySlot->SetActive(isDisallowed);
    SetupTimer(booster.EndlessTimerRoot, booster.LabelEndlessTimer, isEndless, EndlessUntil(booster.Type));
    if (booster.Lock)
        booster.Lock->SetActive(isDisallowed);
    if (booster.CheckMark)
        booster.CheckMark->SetActive(isChecked);
    if (booster.TextCount) {
        booster.TextCount->SetText(CountText(count, isEndless));
        booster.TextCount->SetObjectActive(!isChecked && !isDisallowed);
    }
}

bool IsOfferedAtBriefing(BoosterType boosterType, const GameLevelModel& gameLevel, int levelIndex)
{
    return !IsDisallowed(boosterType, gameLevel, levelIndex) && !IsEndless(boosterType);
}

} // namespace

std::optional<int> LockedUpToLevelIndex(BoosterType boosterType)
{
    const auto found = std::ranges::find(MapBoosterUnlockLevelIndex, boosterType, &Unlock::Type);
    return found == MapBoosterUnlockLevelIndex.end() ? std::nullopt : std::optional(found->LockedUpToLevelIndex);
}

// The end time itself no longer counts as endless.
bool IsEndless(BoosterType boosterType)
{
    return platform::Clock::UtcNow() < EndlessUntil(boosterType);
}

bool IsDisallowed(BoosterType boosterType, const GameLevelModel& gameLevel, int levelIndex)
{
    // A map of one level is a designer's test bed.
    if (MainModel::Instance().Map->LevelCount() == 1)
        return false;
    return gameLevel.IsTutorial() || gameLevel.DisallowAllBoosters
        || std::ranges::count(gameLevel.DisallowBoosters, boosterType) > 0 || IsDisallowed(boosterType, levelIndex);
}

bool IsDisallowed(BoosterType boosterType, int levelIndex)
{
    const std::optional<int> lockedUpTo = LockedUpToLevelIndex(boosterType);
    // The bound is inclusive: the hammer, listed with 6, is disallowed at index 6 and free from 7.
    // A booster missing from the table gives no value and so is not locked.
    return lockedUpTo && *lockedUpTo >= levelIndex;
}

// Boosters that plant no special, such as the hammer, give None.
EffectType GetEffect(BoosterType boosterType)
{
    switch (boosterType) {
    case BoosterType::Hypercolor: return EffectType::HyperColor;
    case BoosterType::Horizontal: return EffectType::Horizontal;
    case BoosterType::Vertical: return EffectType::Vertical;
    case BoosterType::BothLines: return EffectType::BothLines;
    case BoosterType::NineCells: return EffectType::NineCells;
    case BoosterType::TwentyFiveCells: return EffectType::TwentyFiveCells;
    case BoosterType::ThreeButterflies: return EffectType::Butterfly;
    default: return EffectType::None;
    }
}

// The order of the arguments matters: AllInGame as the first matches Hammer as the second, but not
// the other way round. Outside the two group values, a type matches just itself.
bool Matches(BoosterType boosterType, BoosterType otherType)
{
    using enum BoosterType;
    switch (boosterType) {
    case AllInGame: return otherType == Hammer || otherType == FreeSwap || otherType == LiquidRainbow;
    case AllPredefined: return otherType == Hypercolor || otherType == NineCells || otherType == ThreeButterflies;
    default: return boosterType == otherType;
    }
}

void Spend(GameContext& context, BoosterType boosterType)
{
    // Asked first: using the booster may be the tutorial's last step, and after that nothing is free.
    const bool isFree = context.TutorialContext.IsFreeBooster(boosterType);
    context.TutorialContext.OnBoosterActivated(boosterType);
    if (isFree)
        return;
    int& count = context.Player.Boosters[boosterType];
    // Raising the count to 1 before subtracting keeps it from going negative: 3 becomes 2, and 0
    // stays 0.
    count = std::max(count, 1) - 1;
    Persistence::SaveOrCarryOn();
}

void SetupTimer(engine::SceneObject* endlessLabelRoot, engine::Text* textTimer, bool isEndless,
                platform::DateTime timeUntil)
{
    if (endlessLabelRoot)
        endlessLabelRoot->SetActive(isEndless);
    // The text is written even when the time is not endless; hiding the timer is the root's part.
    if (textTimer) {
        const platform::TimeSpan left = timeUntil - platform::Clock::UtcNow();
        textTimer->SetText(Localization::Format(TimerFormatKey(left), left));
    }
}

void SetupBoosters(std::span<BoosterBinding> boosters, const GameLevelModel& gameLevel, int levelIndex,
                   const BoosterClickHandler& OnBoosterClicked)
{
    for (BoosterBinding& booster : boosters) {
        const bool isDisallowed = IsDisallowed(booster.Type, gameLevel, levelIndex);
        SetupButton(booster, isDisallowed);
        if (OnBoosterClicked) {
            // The handler is copied but the binding is held by reference, so the bindings must
            // outlive the buttons' use of it. The verdict is fixed here too: call SetupBoosters
            // again when the level changes.
            InterfaceExt::SafeOnClick(
                booster.Root->GetComponent<engine::Button>(),
                [OnBoosterClicked, &booster, isDisallowed] { OnBoosterClicked(booster, isDisallowed); });
        }
    }
}

// Weights are relative to what is on offer. In the briefing table without Hypercolor, 20, 10 and
// 20 add up to 50, so the running sums are 0.4, 0.6 and 1, and a draw of 0.5 gives NineCells. With
// nothing on offer the second loop does not run, so there is no division by the zero total.
BoosterType Draw(std::span<const Chance> table, const std::function<bool(BoosterType)>& isOffered,
                 DebugErrorCode failureCode, BoosterType fallback)
{
    std::vector<Chance> offered;
    float total = 0;
    for (const Chance& chance : table) {
        if (isOffered(chance.Type)) {
            offered.push_back(chance);
            total += chance.Weight;
        }
    }

    const float random = Rnd::Value(RndType::Aesthetic) - DrawMargin;
    float running = 0;
    for (const Chance& chance : offered) {
        running += chance.Weight / total;
        if (random < running)
            return chance.Type;
    }
    DebugExt::LogWarning(fmt::format("Unexpected behavior, random: {}; running: {}", random, running), failureCode);
    return fallback;
}

BoosterType GeneratePlayWithAdsReward(const GameLevelModel& gameLevel, int levelIndex)
{
    const auto isOffered = [&](BoosterType type) { return IsOfferedAtBriefing(type, gameLevel, levelIndex); };
    return Draw(MapVideoAdsRewardChanceBriefing, isOffered, DebugErrorCode::GeneratePlayWithAdsRewardUnexpectedRnd,
                BoosterType::ThreeMoves);
}

// Uses the same test as GeneratePlayWithAdsReward, so true means that its draw has at least one
// entry to choose from.
bool IsPlayWithAdsRewardAllowed(const GameLevelModel& gameLevel, int levelIndex)
{
    return std::ranges::any_of(MapVideoAdsRewardChanceBriefing, [&](const Chance& chance) {
        return IsOfferedAtBriefing(chance.Type, gameLevel, levelIndex);
    });
}

BoosterType GenerateMapAdsReward(int levelIndex)
{
    // No level is chosen on the map, so the unlock rule alone applies. GoldBars has no lock, so
    // the draw has something to offer at any index. At index 5 just ThreeButterflies and GoldBars
    // remain, with shares of 0.75 and 0.25.
    const auto isOffered = [&](BoosterType type) { return !IsDisallowed(type, levelIndex); };
    return Draw(MapVideoAdsRewardChanceMap, isOffered, DebugErrorCode::GenerateMapAdsRewardUnexpectedRnd,
                BoosterType::Hypercolor);
}

bool IsMapRewardAdsAllowed(int levelIndex)
{
    // Hypercolor is also the fallback of GenerateMapAdsReward, so once this opens, at index 9, the
    // fallback is itself unlocked.
    return !IsDisallowed(BoosterType::Hypercolor, levelIndex);
}

} // namespace thicket::BoosterTools
