#pragma once

#include "common/Point.h"
#include "data/Enums.h"
#include "engine/Math.h"

#include <string_view>
#include <unordered_set>
#include <vector>

namespace thicket {

class GameContext;
class GridModel;
class ItemController;
class IUnmanagedPool;

// The effects that act on the board at once. A blast shows itself, dooms every item it reaches, hits the props of
// every cell it reaches, shakes its surroundings, and returns the number of items that it doomed.
namespace EffectImplementation {

// The cells whose barriers one colour bomb has hit already.
using BarrierSet = std::unordered_set<Point>;

// Whether an effect may take this item: it is at rest, or has only just been marked by a match.
bool IsValidItem(const ItemController* item);

// Plays one of the pool's effects at a place on the board.
void Show(IUnmanagedPool& pool, engine::Vec2 boardPosition, engine::Color tint);

// Dooms the item and hits the props of its cell, both after the delay.
void HitItemAndProps(GameContext& context, ItemController& item, bool currency, float delay);

int HorizontalMagicEffect(GameContext& context, int y, bool currency, bool sound, float delay, bool ignoreItems);
int VerticalMagicEffect(GameContext& context, int x, bool currency, bool sound, float delay, bool ignoreItems);
int CrossMagicEffect(GameContext& context, int x, int y, bool currency, bool sound, float delay);

// Reaches `size` cells to every side of (x, y). With a random delay, each cell waits for `minRandomDelay` plus its
// own share of `delay`.
int SquareMagicEffect(GameContext& context, EffectType effectType, int x, int y, int size, bool currency, bool sound,
                      std::string_view soundId, float delay, bool useRandomDelay, float minRandomDelay);

// The square blast as specials set it off: with the style's sound, and one delay for all cells.
int SquareBlast(GameContext& context, EffectType effectType, Point center, int size, bool currency, float delay);

// The colour that a colour bomb takes: the given one if it is an ordinary colour, else the most frequent; -1 if none.
int GetTargetGroupId(GridModel& grid, int targetGroupId);

// These two reserve a colour bomb's targets for `captureObject` and append them to `items` in board order.
void SetupHyperColorList(const void* captureObject, std::vector<ItemController*>& items, GameContext& context,
                         int hypercolorX, int hypercolorY, int targetGroupId);
void SetupClearFieldList(const void* captureObject, std::vector<ItemController*>& items, GameContext& context,
                         EffectType effectType);

// The hit of one projectile. Like a match, it also reaches the barriers and rocks beside the item.
bool HypercolorPerItemEffect(GameContext& context, ItemController& item, BarrierSet& barrierBuffer, bool currency,
                             float destroyDelay);

// A colour bomb without projectiles.
int DirectHypercolorMagicEffect(GameContext& context, int hypercolorX, int hypercolorY, int targetGroupId,
                                bool currency, bool sound);

// Whether this is one of the four colour bombs that take half of the board instead of a colour.
bool ClearsHalfOfField(EffectType effectType);

} // namespace EffectImplementation

} // namespace thicket
