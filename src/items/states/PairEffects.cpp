// What two specials become when they are swapped with each other.

#include "common/DebugExt.h"
#include "items/ItemController.h"
#include "items/states/SwapStates.h"

namespace thicket {
namespace {

using enum EffectType;

// One row of the table below. Rows are unordered, so a pair needs a single row: Horizontal with
// Vertical also serves Vertical with Horizontal.
struct Combination {
    EffectType First;
    EffectType Second;
    EffectType Result;
};

// Either item may hold either effect.
constexpr Combination Combinations[] = {
    {Horizontal, Horizontal, BothLines},
    {Horizontal, Vertical, BothLines},
    {Vertical, Vertical, BothLines},
    {NineCells, NineCells, TwentyFiveCells},
    {NineCells, Vertical, NineCellsSixLinesVertical},
    {NineCells, Horizontal, NineCellsSixLinesHorizontal},
    {Butterfly, NineCells, ButterflyNineCells},
    {Butterfly, Horizontal, ButterflyHorizontal},
    {Butterfly, Vertical, ButterflyVertical},
    {Butterfly, Butterfly, TwoButterflies},
    {HyperColor, NineCells, HypercolorNineCells},
    {HyperColor, Horizontal, HypercolorLinesHorizontal},
    {HyperColor, Vertical, HypercolorLinesVertical},
    {HyperColor, Butterfly, HypercolorButterfly},
};

// Tries each row both ways round and gives None for a pair that has no row. Two HyperColors have
// none either, as ChargeBomb splits the field between them before it looks here.
EffectType Combine(EffectType a, EffectType b)
{
    for (const auto& [first, second, result] : Combinations) {
        if ((first == a && second == b) || (first == b && second == a))
            return result;
    }
    return None;
}

// Each of two bombs clears the half of the board on its own side.
void SplitField(ItemController& a, ItemController& b)
{
    // Items that share an X stand one above the other and split the board into top and bottom,
    // others into left and right. With a at (3,4) and b at (3,5), a has the smaller Y and takes
    // the top half.
    const bool inColumn = a.X == b.X;
    const bool aIsFirst = inColumn ? a.Y < b.Y : a.X < b.X;
    (aIsFirst ? a : b).SetEffect(inColumn ? ClearEntireFieldTop : ClearEntireFieldLeft, true);
    (aIsFirst ? b : a).SetEffect(inColumn ? ClearEntireFieldBottom : ClearEntireFieldRight, true);
}

// Expects `bomb` to hold HyperColor, which AdjustPairEffects checks before either call. The bomb
// takes the combined effect, and the flag on the other item later makes Accept send it to idle
// instead of letting it act too. A partner without a row leaves both items as they were.
void ChargeBomb(ItemController& bomb, ItemController& other)
{
    if (other.Effect() == HyperColor) {
        SplitField(bomb, other);
    } else if (const EffectType combined = Combine(HyperColor, other.Effect()); combined != None) {
        bomb.SetEffect(combined, true);
        other.SwappedWithHyperColor = true;
    }
}

} // namespace

void ItemSwapState::AdjustPairEffects(ItemController& item, ItemController& pair, Point swapTarget)
{
    if (item.Effect() == HyperColor)
        return ChargeBomb(item, pair);
    if (pair.Effect() == HyperColor)
        return ChargeBomb(pair, item);

    const EffectType combined = Combine(item.Effect(), pair.Effect());
    if (combined == None) {
        DebugExt::LogWarning(fmt::format("Unsupported pair effect: {}; {}", item.Effect(), pair.Effect()),
                             DebugErrorCode::UnsupportedPairEffect);
        return;
    }
    // CompleteSwap calls this after the exchange, so the cell to compare is the one each item
    // holds now. The item on the target carries the combination and the other is stripped of its
    // effect and view.
    const bool itemIsOnTarget = item.Point() == swapTarget;
    ItemController& other = itemIsOnTarget ? pair : item;
    (itemIsOnTarget ? item : pair).SetEffect(combined, true);
    // The second butterfly stays and flies too, which makes three in all.
    if (combined == TwoButterflies)
        return;
    other.SetEffect(None, true);
    other.DetachEffectView();
}

} // namespace thicket
