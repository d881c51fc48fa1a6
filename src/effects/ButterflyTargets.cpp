/*
 * Chooses a cell for a butterfly and keeps count of how many are bound for it. Claim searches
 * first for what the objectives need and then for anything worth a hit. A search tries props by
 * priority group, then specials, then items; for objectives, the way down for drop-down items
 * comes before jewels. Most steps gather candidates in shared buffers and draw one at random. The
 * register, the buffers and the shuffled group order are process-wide, so a claim needs its
 * Release and an identical replay needs ResetPropTypeOrderGroup.
 */
#include "effects/ButterflyTargets.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/DebugExt.h"
#include "data/PropTypeExt.h"
#include "effects/Shuffle.h"
#include "effects/props/StaticPropController.h"
#include "items/ItemController.h"

#include <array>
#include <vector>

namespace thicket::ButterflyTargets {

namespace {

using Found = std::optional<Target>;
using PriorityGroups = std::vector<std::vector<PropType>>;

constexpr int RandomItemTries = 1000;
constexpr int TriesSparingButterflies = 500;

// Tried from left to right. None has to stay last, since in a free search it matches whatever
// special is left.
constexpr std::array EffectTypeOrder{EffectType::HyperColor, EffectType::NineCells, EffectType::BothLines,
                                     EffectType::None};

const PriorityGroups DefaultPropTypeOrderGroup = [] {
    using enum PropType;
    // Groups are tried in this order, while the kinds within one are shuffled and so rank equally:
    // Flower5 has no lead over Flower1. A kind that is in no group is not sought by
    // TryEachPropKind.
    return PriorityGroups{
        {Flower5, Flower4, Flower3, Flower2, Flower1},
        {Chains1, Skull},
        {Lock, Freeze3, Freeze2, Freeze1},
        {Barrier8, Barrier7, Barrier6, Barrier5, Barrier4, Barrier3, Barrier2, Barrier1},
        {Spider, Block2, Block},
        {ColorFrame},
    };
}();

// Has to follow the default that it copies, since such globals in one source file are initialised
// in the order of their definitions.
PriorityGroups PropTypeOrderGroup = DefaultPropTypeOrderGroup;
// How many butterflies aim at each cell.
CellMap<int> MapSelectedPoints;
// The candidates of the running search, and those that will do if there are none.
std::vector<Target> PositionBuffer;
std::vector<Target> SecondaryPositionBuffer;

Found PickOne(const std::vector<Target>& candidates)
{
    if (candidates.empty())
        return std::nullopt;
    return candidates[Rnd::Index(static_cast<int>(candidates.size()), RndType::Butterfly)];
}

bool IsFlower(PropType kind)
{
    return HasAny(kind, PropType::AnyFlower);
}

bool CanBeStruck(const ItemController* item)
{
    return item && !item->IsBusy() && item->Behavior() != ItemBehavior::DropDownObject;
}

// How many butterflies it takes to clear this kind of prop off the cell, with whatever covers it.
int CountCharges(const GridModel& grid, Point cell, PropType kind)
{
    // A hit on the cover costs a butterfly too: a Flower3 under Chains1 takes 3 plus what the grid
    // reports for the chain. Kinds outside these masks, such as Barrier3, name no covers.
    PropType covers = PropType::None;
    if (HasAny(kind, PropType::AnyFlower | PropType::AnyBlock | PropType::ColorFrame))
        covers = PropType::Chains1 | PropType::AnyFreeze;
    if (kind == PropType::ColorFrame)
        covers |= PropType::AnyBlock;
    return PropTypeExt::CountCharges(kind) + grid.CountChargesCell(cell.X, cell.Y, covers);
}

bool IsUnclaimed(Point cell)
{
    return !MapSelectedPoints.Contains(cell);
}

bool ChargesAvailable(const GridModel& grid, Target target)
{
    // Strictly less: a cell with 2 charges takes a second butterfly and refuses a third.
    return MapSelectedPoints.Get(target.Cell) < CountCharges(grid, target.Cell, target.Prop);
}

// One search of the board: for what the objectives ask for, or for anything worth hitting.
// Every shuffle and pick draws from the seeded stream, so their order is part of the rules.
class Search {
public:
    Search(GameContext& context, bool forObjectives, bool hasMissed)
        : context(context)
        , grid(context.Grid)
        , objectives(context.CurrentObjectives())
        , forObjectives(forObjectives)
        , hasMissed(hasMissed)
    {
    }

    Found TrySelectPosition() const
    {
        // Outside the objectives, butterflies first spread over the obstacles and only then gang up on one.
        if (const Found found =
                TryEachPropKind([&](PropType kind) { return TrySelectProp(kind, !forObjectives && !IsFlower(kind)); }))
            return found;
        // Flowers are left out because the first pass tried them without the one-claim limit. For
        // objectives this pass repeats the same tests, yet its shuffles still draw from the
        // stream, so skipping it would change later picks.
        if (const Found found =
                TryEachPropKind([&](PropType kind) { return IsFlower(kind) ? Found{} : TrySelectProp(kind, false); }))
            return found;
        for (const EffectType effect : EffectTypeOrder) {
            if (const Found found = TrySelectSpecial(effect))
                return found;
        }
        if (!forObjectives)
            return TrySelectItem();
        const Found underDropDown = TryMoveDropDown();
        return underDropDown ? underDropDown : TrySelectItemForObjectives();
    }

private:
    template <class Attempt>
    static Found TryEachPropKind(Attempt&& attempt)
    {
        for (std::vector<PropType>& group : PropTypeOrderGroup) {
            // A group is shuffled when it is reached: a find in the first group leaves the others,
            // and the draws they would cost, untouched. The loop takes a reference so that the new
            // order lasts.
            Shuffle(group, RndType::Butterfly);
            for (const PropType kind : group) {
                if (const Found found = attempt(kind))
                    return found;
            }
        }
        return std::nullopt;
    }

    // With forceOne, a cell takes one butterfly however many hits it has left.
    Found TrySelectProp(PropType kind, bool forceOne) const
    {
        // Flowers pass even when no objective asks for them, and their group comes first, so the
        // objectives search goes for flowers before anything else.
        if (forObjectives && !IsFlower(kind) && !IsWanted(kind))
            return std::nullopt;

        // These buffers outlive the search, so leftovers from an earlier attempt would become
        // candidates if they were not cleared.
        PositionBuffer.clear();
        SecondaryPositionBuffer.clear();
        for (const Point cell : AllCells()) {
            const Target target{cell, kind};
            // An uncovered Block2 with one claim is refused under forceOne but accepted without
            // it, as 1 is less than 2.
            if (!grid.CheckAnyPropType(cell.X, cell.Y, kind)
                || !(forceOne ? IsUnclaimed(cell) : ChargesAvailable(grid, target)))
                continue;
            // A colour frame is a first choice while a resting item of its colour lies on it.
            // Other frames are a fallback for objectives, and a free search passes them over.
            if (kind != PropType::ColorFrame || HoldsFrameColor(cell))
                PositionBuffer.push_back(target);
            else if (forObjectives && (!hasMissed || HasAnythingToHit(cell)))
                SecondaryPositionBuffer.push_back(target);
        }
        return PickOne(PositionBuffer.empty() ? SecondaryPositionBuffer : PositionBuffer);
    }

    bool IsWanted(PropType kind) const
    {
        return std::ranges::any_of(objectives, [&](const GameObjective& objective) {
            const PropType mask = GameObjective::PropMask(objective.Type);
            return HasAny(kind, mask) && grid.CountCharges(mask) > 0;
        });
    }

    bool HoldsFrameColor(Point cell) const
    {
        const ItemController* item = grid.Item(cell);
        if (!item || item->IsBusy() || item->Behavior() != ItemBehavior::Default)
            return false;
        const auto& groups = context.MapItemIndexGroupId();
        // Call this for a cell that has a colour frame, as the underlay prop is read without a
        // null check. An index that the map does not know counts as no match.
        const auto color = groups.find(grid.UnderlayProps[CellIndex(cell)]->SpecialIndex);
        return color != groups.end() && color->second == item->GroupId();
    }

    // A frame that lies bare, or under a drop-down item, would draw the same butterfly back for ever.
    bool HasAnythingToHit(Point cell) const
    {
        constexpr PropType Breakable =
            PropType::AnyImmobilizing | PropType::AnyBarrier | PropType::AnyFlower | PropType::AnyBlock;
        return CanBeStruck(grid.Item(cell)) || grid.CheckAnyPropType(cell.X, cell.Y, Breakable);
    }

    // None stands for any special. Butterflies leave other butterflies alone.
    Found TrySelectSpecial(EffectType effect) const
    {
        // In the objectives search an effect has to be named by an open objective, so None gets
        // through only if one asks for None itself.
        const auto asksForIt = [&](const GameObjective& objective) {
            return objective.Type == GameObjectiveType::Effect && objective.Effect == effect && IsOpen(objective);
        };
        if (forObjectives && std::ranges::none_of(objectives, asksForIt))
            return std::nullopt;
        return PickItem([&](const ItemController& item) {
            return item.Effect() != EffectType::None && !item.HasButterflyEffect()
                && (effect == EffectType::None || item.Effect() == effect);
        });
    }

    Found TryMoveDropDown() const
    {
        const auto asksForThem = [&](const GameObjective& objective) {
            return objective.Type == GameObjectiveType::DropDownItem && IsOpen(objective);
        };
        if (std::ranges::none_of(objectives, asksForThem))
            return std::nullopt;

        // One draw covers the offers of all drop-down items. Where two share a column, a cell
        // below both can be offered twice and is then twice as likely.
        PositionBuffer.clear();
        for (const ItemController* item : grid.Items) {
            if (item && item->Behavior() == ItemBehavior::DropDownObject)
                OfferWayDown(item->Point());
        }
        return PickOne(PositionBuffer);
    }

    // What holds a drop-down item; or else the jewels below it, down to and including the first obstacle.
    void OfferWayDown(Point start) const
    {
        const int x = start.X;
        // An item that is held cannot fall, so freeing it is the one offer and the cells below do
        // not matter yet.
        if (grid.CheckAnyPropType(x, start.Y, PropType::AnyImmobilizing)) {
            TryMoveDropDownDestroyProp(start);
            return;
        }
        // Rows grow downwards. With a drop-down item in row 2, jewels that qualify in rows 3 and 4
        // and an unclaimed barrier in row 5, this offers 3, 4 and 5 and stops. A permanent hole
        // also ends the walk, keeping the offers made so far.
        for (int y = start.Y + 1; y < Constants::GridHeight && !grid.IsPermanentHole(x, y); ++y) {
            const Point cell(x, y);
            if (grid.CheckAnyPropType(x, y, PropType::AnyImmobilizing | PropType::AnyBarrier)) {
                TryMoveDropDownDestroyProp(cell);
                return;
            }
            const ItemController* item = grid.Item(cell);
            if (item && !item->IsBusy() && grid.MatchItem(x, y, item->GroupId(), true) && IsUnclaimed(cell))
                PositionBuffer.push_back({cell});
        }
    }

    void TryMoveDropDownDestroyProp(Point cell) const
    {
        Target target{cell};
        // Goes from the bottom layer up, so an overlay prop replaces a front or back one, and its
        // kind decides how many claims fit.
        for (const auto* layer : {&grid.BackProps, &grid.FrontProps, &grid.OverlayProps}) {
            if (const StaticPropController* prop = (*layer)[CellIndex(cell)])
                target.Prop = prop->PropType; // the topmost stays
        }
        if (ChargesAvailable(grid, target))
            PositionBuffer.push_back(target);
    }

    Found TrySelectItemForObjectives() const
    {
        return PickItem([&](const ItemController& item) {
            return CanBeStruck(&item) && std::ranges::any_of(objectives, [&](const GameObjective& objective) {
                       return Collects(objective, item.GroupId()) && IsOpen(objective);
                   });
        });
    }

    bool Collects(const GameObjective& objective, int groupId) const
    {
        if (objective.Type == GameObjectiveType::RegularItem)
            return groupId == context.MapItemIndexGroupId().at(objective.ItemIndex);
        return objective.Type == GameObjectiveType::NoMatchItem && groupId == context.NoMatchItemGroupId();
    }

    Found TrySelectItem() const
    {
        // Tries 0 to 499 pass over items that carry a butterfly; from try 500 on they count too.
        // Running out of tries yields no target even if one exists, and the circling butterfly
        // asks again in a later Update.
        for (int attempt = 0; attempt < RandomItemTries; ++attempt) {
            const int x = Rnd::Index(grid.Width(), RndType::Butterfly);
            const int y = Rnd::Index(grid.Height(), RndType::Butterfly);
            const ItemController* item = grid.Item(x, y);
            if (CanBeStruck(item) && (!item->HasButterflyEffect() || attempt >= TriesSparingButterflies)
                && IsUnclaimed(item->Point()))
                return Target{item->Point()};
        }
        return std::nullopt;
    }

    // One of the resting, unclaimed items that qualify.
    template <class Predicate>
    Found PickItem(Predicate&& qualifies) const
    {
        PositionBuffer.clear();
        for (const ItemController* item : grid.Items) {
            if (item && !item->IsBusy() && qualifies(*item) && IsUnclaimed(item->Point()))
                PositionBuffer.push_back({item->Point()});
        }
        return PickOne(PositionBuffer);
    }

    bool IsOpen(const GameObjective& objective) const { return GameObjective::CountObjective(objective, context) > 0; }

    GameContext& context;
    const GridModel& grid;
    ObjectiveList objectives;
    bool forObjectives;
    bool hasMissed;
};

} // namespace

std::optional<Target> Claim(GameContext& context, bool hasMissed)
{
    Found target = Search(context, true, hasMissed).TrySelectPosition();
    if (!target)
        target = Search(context, false, hasMissed).TrySelectPosition();
    // Counted before returning, so the next butterfly to search sees this claim, even within the
    // same frame.
    if (target)
        MapSelectedPoints.Set(target->Cell, MapSelectedPoints.Get(target->Cell) + 1);
    return target;
}

void Release(Point cell)
{
    // Going from 2 claims to 1 keeps the cell listed. The last claim has to remove the key,
    // because IsUnclaimed tests for its presence and not for a count of zero.
    if (const int claims = MapSelectedPoints.Get(cell); claims > 1)
        MapSelectedPoints.Set(cell, claims - 1);
    else
        MapSelectedPoints.Remove(cell);
}

void CheckNoClaimsRemain()
{
    for (const Point cell : MapSelectedPoints.Keys()) {
        DebugExt::LogError(fmt::format("Butterfly controller has charges at {}: {}", cell, MapSelectedPoints.At(cell)),
                           DebugErrorCode::ButteflyChargesRemaining);
    }
    MapSelectedPoints.Clear();
}

void ResetPropTypeOrderGroup()
{
    // Restores the order of the kinds but not the random stream, so an identical replay also needs
    // the same seed.
    PropTypeOrderGroup = DefaultPropTypeOrderGroup;
}

} // namespace thicket::ButterflyTargets
