/*
 * Turns the live grid and its objectives into a plain value that can be copied and altered without
 * touching the game. Of reads every cell first and then sorts the open objectives into wanted
 * groups, effects and props, which the Wants overloads look up. The sketch does not follow the
 * board, so a new one is needed after each move.
 */
#include "autoplay/BoardSketch.h"

#include "board/GameContext.h"
#include "board/GridModel.h"

#include <algorithm>

namespace thicket {
namespace {

void AddGoal(BoardSketch& sketch, const GameObjective& objective, const GameContext& context)
{
    switch (objective.Type) {
    case GameObjectiveType::RegularItem:
        // Objectives name an item by its map index, while cells carry group ids; the translation
        // makes the two comparable.
        sketch.WantedGroups.push_back(context.MapItemIndexGroupId().at(objective.ItemIndex));
        break;
    case GameObjectiveType::DropDownItem: sketch.WantedGroups.push_back(context.DropDownItemGroupId()); break;
    case GameObjectiveType::NoMatchItem: sketch.WantedGroups.push_back(context.NoMatchItemGroupId()); break;
    case GameObjectiveType::Effect: sketch.WantedEffects.push_back(objective.Effect); break;
    default: sketch.WantedProps |= GameObjective::PropMask(objective.Type); break;
    }
}

} // namespace

BoardSketch BoardSketch::Of(const GameContext& context)
{
    BoardSketch sketch;
    for (const Point point : AllCells()) {
        const SerializedCell seen = context.Grid.GetCell(point.X, point.Y);
        // A negative frame index means no frame and must be caught before at(), which would throw.
        // Frame and item then both hold group ids.
        sketch.At(point) = {
            .Group = seen.GroupId,
            .Effect = seen.EffectType,
            .Behavior = seen.Behavior,
            .Props = seen.PropType,
            .FrameGroup = seen.ColorFrameIndex < 0 ? NoGroup : context.MapItemIndexGroupId().at(seen.ColorFrameIndex),
            .PortalTo = {seen.PortalToX, seen.PortalToY},
            .CanSwap = context.Grid.CanInteract(point.X, point.Y, true),
        };
    }
    for (const GameObjective& objective : context.CurrentObjectives()) {
        // An objective with nothing left to count is dropped, so it no longer sways the choice of
        // moves.
        if (GameObjective::CountObjective(objective, context) > 0)
            AddGoal(sketch, objective, context);
    }
    return sketch;
}

bool BoardSketch::Wants(int group) const
{
    return std::ranges::count(WantedGroups, group) > 0;
}

bool BoardSketch::Wants(EffectType effect) const
{
    return std::ranges::count(WantedEffects, effect) > 0;
}

} // namespace thicket
