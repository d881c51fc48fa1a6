/*
 * Picks an item by random draws first and by a scan of the whole board last, with one validity
 * test shared by both.
 */
#include "effects/SpecialTarget.h"

#include "board/GridModel.h"
#include "items/ItemController.h"

namespace thicket::SpecialTarget {

namespace {

constexpr int TriesForSwappableItem = 300;
constexpr int TriesForAnyItem = 100;

} // namespace

bool IsValidItem(const ItemController* item, const GridModel& grid, bool checkInteract)
{
    if (!item || item->IsBusy() || !item->IsInIdleState())
        return false;
    if (item->Behavior() != ItemBehavior::Default || item->EffectsDisabled() || item->Effect() != EffectType::None)
        return false;
    // The hole and swap checks come last because they need the item's coordinates, and so a
    // non-null item.
    return !grid.IsHole(item->X, item->Y) && (!checkInteract || grid.CanInteract(item->X, item->Y, true));
}

ItemController* SelectItem(const GridModel& grid, RndType stream,
                           const std::function<bool(ItemController&)>& isExcluded)
{
    const auto accepts = [&](ItemController* item, bool checkInteract) {
        // The validity test runs first, so isExcluded is never handed a null item; an empty
        // function excludes nothing.
        return IsValidItem(item, grid, checkInteract) && !(isExcluded && isExcluded(*item));
    };

    for (int attempt = 0; attempt < TriesForSwappableItem + TriesForAnyItem; ++attempt) {
        const int x = Rnd::Index(Constants::GridWidth, stream);
        const int y = Rnd::Index(Constants::GridHeight, stream);
        // Attempts 0 to 299 insist on a swappable item, 300 to 399 do not.
        if (accepts(grid.Item(x, y), attempt < TriesForSwappableItem))
            return grid.Item(x, y);
    }
    // Random draws can miss the only candidate, so a full scan decides before null is returned.
    for (ItemController* item : grid.Items) {
        if (accepts(item, false))
            return item;
    }
    return nullptr;
}

} // namespace thicket::SpecialTarget
