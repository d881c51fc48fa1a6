#pragma once

#include "common/DebugErrorCode.h"
#include "data/Enums.h"
#include "effects/boosters/BoosterBinding.h"
#include "engine/Forward.h"
#include "platform/DateTime.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace thicket {

class GameContext;
struct GameLevelModel;

// The rules about boosters that several screens share: when they may be used, how their buttons look, and which one
// a reward gives.
namespace BoosterTools {

struct Unlock {
    BoosterType Type;
    int LockedUpToLevelIndex;
};

struct Chance {
    BoosterType Type;
    float Weight;
};

// A booster that is not listed is never locked.
inline constexpr auto MapBoosterUnlockLevelIndex = std::to_array<Unlock>({
    {BoosterType::ThreeButterflies, 3},
    {BoosterType::Hammer, 6},
    {BoosterType::Hypercolor, 8},
    {BoosterType::NineCells, 11},
    {BoosterType::LiquidRainbow, 13},
    {BoosterType::FreeSwap, 16},
    {BoosterType::Comet, 23},
});

inline constexpr auto MapVideoAdsRewardChanceMap = std::to_array<Chance>({
    {BoosterType::ThreeButterflies, 30},
    {BoosterType::Hypercolor, 30},
    {BoosterType::NineCells, 15},
    {BoosterType::GoldBars, 10},
    {BoosterType::Hammer, 3},
    {BoosterType::FreeSwap, 3},
    {BoosterType::LiquidRainbow, 2},
    {BoosterType::Comet, 1},
});

inline constexpr auto MapVideoAdsRewardChanceBriefing = std::to_array<Chance>({
    {BoosterType::ThreeButterflies, 20},
    {BoosterType::Hypercolor, 20},
    {BoosterType::NineCells, 10},
    {BoosterType::ThreeMoves, 20},
});

inline constexpr auto MapVideoAdsRewardChanceDaily = std::to_array<Chance>({
    {BoosterType::ThreeButterflies, 3},
    {BoosterType::Hypercolor, 3},
    {BoosterType::NineCells, 3},
    {BoosterType::Hammer, 2},
    {BoosterType::FreeSwap, 2},
    {BoosterType::LiquidRainbow, 2},
    {BoosterType::Comet, 1},
});

// The last level index at which the booster is locked; none for a booster that never is.
std::optional<int> LockedUpToLevelIndex(BoosterType boosterType);

bool IsEndless(BoosterType boosterType);
// The full rule: the level may forbid a booster that the player has unlocked.
bool IsDisallowed(BoosterType boosterType, const GameLevelModel& gameLevel, int levelIndex);
// The unlock rule alone.
bool IsDisallowed(BoosterType boosterType, int levelIndex);

// The special that a booster chosen before the level plants.
EffectType GetEffect(BoosterType boosterType);
bool Matches(BoosterType boosterType, BoosterType otherType);

// A booster has acted on the board: moves a waiting tutorial on, and takes one from the player unless the tutorial
// gives it for free. The count never goes below zero.
void Spend(GameContext& context, BoosterType boosterType);

using BoosterClickHandler = std::function<void(BoosterBinding& booster, bool disallowed)>;

void SetupTimer(engine::SceneObject* endlessLabelRoot, engine::Text* textTimer, bool isEndless,
                platform::DateTime timeUntil);
// Without a handler the buttons keep the one they have.
void SetupBoosters(std::span<BoosterBinding> boosters, const GameLevelModel& gameLevel, int levelIndex,
                   const BoosterClickHandler& OnBoosterClicked = {});

// A weighted draw among the entries on offer. If there is none, it warns under `failureCode` and gives the fallback.
BoosterType Draw(std::span<const Chance> table, const std::function<bool(BoosterType)>& isOffered,
                 DebugErrorCode failureCode, BoosterType fallback);

BoosterType GeneratePlayWithAdsReward(const GameLevelModel& gameLevel, int levelIndex);
bool IsPlayWithAdsRewardAllowed(const GameLevelModel& gameLevel, int levelIndex);
BoosterType GenerateMapAdsReward(int levelIndex);
bool IsMapRewardAdsAllowed(int levelIndex);

} // namespace BoosterTools

} // namespace thicket
