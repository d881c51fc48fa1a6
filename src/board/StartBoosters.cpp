/*
 * Goes through the boosters of the map menu and gives those that apply their effect on the level:
 * extra moves, or specials planted on plain items. A booster applies if it is endless, the reward,
 * or chosen and in stock. The stock is charged just in the last case, and only after planting has
 * worked.
 */
#include "board/StartBoosters.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/level/GameLevelModel.h"
#include "common/DebugExt.h"
#include "common/Rnd.h"
#include "data/PlayerData.h"
#include "effects/boosters/BoosterBinding.h"
#include "effects/boosters/BoosterTools.h"
#include "items/ItemController.h"
#include "screens/map/MapMenuBinding.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <fmt/format.h>

#include <vector>

namespace thicket {

namespace {

constexpr int ExtraMoves = 3;

// An item qualifies if it passes the grid's match and interaction checks and carries no effect
// yet. The list is gathered afresh for each booster, since planting changes which items are plain.
std::vector<ItemController*> PlainItems(const GridModel& grid)
{
    std::vector<ItemController*> items;
    for (ItemController* item : grid.Items) {
        if (item && grid.MatchItem(item->X, item->Y, item->GroupId(), false)
            && grid.CanInteract(item->X, item->Y, false) && item->Effect() == EffectType::None
            && !item->EffectsDisabled())
            items.push_back(item);
    }
    return items;
}

// False when the board has too few plain items to carry the booster.
bool PlantSpecials(GameContext& context, const BoosterBinding& booster)
{
    std::vector<ItemController*> items = PlainItems(context.Grid);
    const int count = static_cast<int>(items.size());
    // All or nothing: with two plain items for a booster that needs three, none is changed and the
    // caller charges nothing.
    if (count < booster.ApplyCount()) {
        const GameLevelModel& level = context.CurrentLevel();
        DebugExt::LogWarning(fmt::format("No items available for a booster {0}; {1} < {2}; level {3}, {4}, {5}",
                                         booster.Type, count, booster.ApplyCount(), context.LevelIndex,
                                         level.LevelNumber, level.LevelId),
                             DebugErrorCode::GameContextBoosterNoItem);
        return false;
    }

    // Mixes the list so that the first ApplyCount entries are a random choice; swapping moves
    // entries without repeating any, so no item is picked twice.
    for (ItemController*& item : items)
        std::swap(item, items[Rnd::Index(count, RndType::Aesthetic)]);
    items.resize(booster.ApplyCount());
    for (ItemController* item : items) {
        item->SetEffect(BoosterTools::GetEffect(booster.Type), false);
        item->MarkPredefined();
    }
    return true;
}

void ApplyBooster(GameContext& context, const BoosterBinding& booster, BoosterType rewardBooster)
{
    const BoosterType type = booster.Type;
    const bool isReward = type == rewardBooster;
    if (BoosterTools::IsDisallowed(type, context.CurrentLevel(), context.LevelIndex)) {
        if (isReward) {
            DebugExt::LogWarning(
                fmt::format("Booster is disallowed, but applied as a reward, level index: {}; booster: {}",
                            context.LevelIndex, type),
                DebugErrorCode::GameContextDisallowedReward);
        }
        return;
    }

    PlayerData& player = context.Player;
    const bool isEndless = BoosterTools::IsEndless(type);
    const bool isFree = isEndless || isReward;
    // The stock check keeps the count from dropping below zero when the booster is charged.
    const bool isChosen = player.ActivatedBoosters.GetOrDefault(type) && player.Boosters.GetOrDefault(type) > 0;
    if (!isFree && !isChosen)
        return;

    // PlantSpecials has to come first in the second condition: tested after isFree, it would not
    // run for free boosters at all.
    if (isEndless && type == BoosterType::ThreeMoves)
        context.CurrentGame().SwapLimit += ExtraMoves;
    else if (PlantSpecials(context, booster) && !isFree)
        --player.Boosters[type];
}

} // namespace

void ApplyBoosters(GameContext& context, BoosterType rewardBooster)
{
    DebugExt::Log(fmt::format("Reward booster: {}", rewardBooster));
    if (rewardBooster == BoosterType::ThreeMoves)
        context.CurrentGame().SwapLimit += ExtraMoves;
    for (const BoosterBinding& booster : MainModel::Instance().Menu->MapMenu.Boosters)
        ApplyBooster(context, booster, rewardBooster);
}

} // namespace thicket
