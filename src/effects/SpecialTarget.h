#pragma once

#include "common/Rnd.h"

#include <functional>

namespace thicket {

class GridModel;
class ItemController;

// Finds a plain item at rest to be given a special, for a flower in bloom or for the victory sequence.
namespace SpecialTarget {

// With `checkInteract`, the player must also be able to swap the item.
bool IsValidItem(const ItemController* item, const GridModel& grid, bool checkInteract);

// Prefers a random item that can be swapped, then any random item, and falls back to the first one in board order.
// Null when there is none. Items for which `isExcluded` holds are passed over.
ItemController* SelectItem(const GridModel& grid, RndType stream,
                           const std::function<bool(ItemController&)>& isExcluded = {});

} // namespace SpecialTarget

} // namespace thicket
