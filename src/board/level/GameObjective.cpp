/*
 * Works out how much of an objective is still to do. Objectives that clear props are measured by
 * what is left on the grid, and those that collect or explode by the tallies of the current game.
 * PropMask decides between the two: a mask other than None sends CountObjective to the grid.
 */
#include "board/level/GameObjective.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/DebugExt.h"
#include "data/GameData.h"

#include <fmt/format.h>

#include <algorithm>

namespace thicket {

PropType GameObjective::PropMask(GameObjectiveType type)
{
    switch (type) {
    case GameObjectiveType::Flowers: return PropType::AnyFlower;
    case GameObjectiveType::FrozenCells: return PropType::AnyFreeze;
    case GameObjectiveType::BlockedCells: return PropType::AnyBlock;
    case GameObjectiveType::Barriers: return PropType::AnyBarrier;
    case GameObjectiveType::ColorFrames: return PropType::AnyColorFrame;
    default: return PropType::None;
    }
}

int GameObjective::CountObjective(const GameObjective& objective, const GameContext& context)
{
    // Count plays no part here; the charges still on the board are what is left.
    if (const PropType mask = PropMask(objective.Type); mask != PropType::None)
        return context.Grid.CountCharges(mask);

    // Collecting more than was asked must not go below zero: 12 done of 10 leaves 0, not -2.
    const auto leftAfter = [&](int done) { return std::max(0, objective.Count - done); };
    switch (objective.Type) {
    case GameObjectiveType::RegularItem:
        return leftAfter(GetCollectedItems(context.MapItemIndexGroupId().at(objective.ItemIndex), context));
    case GameObjectiveType::DropDownItem: return leftAfter(GetCollectedItems(context.DropDownItemGroupId(), context));
    case GameObjectiveType::NoMatchItem: return leftAfter(GetCollectedItems(context.NoMatchItemGroupId(), context));
    case GameObjectiveType::Effect: return leftAfter(GetCollectedEfects(objective.Effect, context));
    // An unknown type, or an empty slot, logs a warning and counts as nothing left to do.
    default: DebugExt::LogWarning(fmt::format("unsupported objective type: {}", objective.Type)); return 0;
    }
}

int GameObjective::CountAllObjectives(const GameContext& context)
{
    int left = 0;
    // No term is negative, so the sum is 0 only when each objective is met.
    for (const GameObjective& objective : context.CurrentObjectives())
        left += CountObjective(objective, context);
    return left;
}

bool GameObjective::IsObjectiveInCell(const GameObjective& objective, int x, int y, const GameContext& context)
{
    // Barriers are ruled out first, although PropMask has a mask for them.
    return objective.Type != GameObjectiveType::Barriers
        && context.Grid.CheckAnyPropType(x, y, PropMask(objective.Type));
}

int GameObjective::GetCollectedItems(int groupId, const GameContext& context)
{
    // The tally is kept by group id, so an item index has to be mapped to its group first, as
    // CountObjective does.
    return context.CurrentGame().CollectedItems.GetOrDefault(groupId);
}

int GameObjective::GetCollectedEfects(EffectType effect, const GameContext& context)
{
    return context.CurrentGame().ExplodedEffectCount.GetOrDefault(effect);
}

} // namespace thicket
