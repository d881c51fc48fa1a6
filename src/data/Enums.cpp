/*
 * Pairs enumerators with their spelling, so that other code can go between a value and its text.
 * Each enum has one NamesOf overload; the argument's value is ignored, and its type alone picks
 * the table. The using enum in each function lets NAME take bare enumerators. The tables are
 * static constants, so the returned spans stay valid for the whole run. An enumerator without a
 * row has no text here, so a new one needs a row of its own.
 */
#include "data/Enums.h"

// The text is the argument exactly as written, so it can't drift from the enumerator: NAME(Pig)
// gives the value Pig and the text "Pig". Renaming an enumerator therefore also changes its text,
// and text stored under the old name no longer matches. A qualified argument would put the
// qualifier into the text as well.
#define NAME(value)                                                                                                    \
    {                                                                                                                  \
        value, #value                                                                                                  \
    }

namespace thicket {

// Holds more than the boosters in BoosterTypeList::All: None, AllPredefined, AllInGame, GoldBars,
// Pig and ThreeMoves have a text here but are not in that list.
std::span<const engine::EnumName<BoosterType>> NamesOf(BoosterType)
{
    using enum BoosterType;
    // The array must be static, because the span only points to it and an automatic array would be
    // gone once the function returned. The span takes its length from the array, so a new row
    // needs no other change.
    static constexpr engine::EnumName<BoosterType> names[] = {
        NAME(None),          NAME(Hammer),        NAME(Hypercolor), NAME(Horizontal),
        NAME(Vertical),      NAME(BothLines),     NAME(NineCells),  NAME(TwentyFiveCells),
        NAME(LiquidRainbow), NAME(FreeSwap),      NAME(Comet),      NAME(ThreeButterflies),
        NAME(Lives),         NAME(AllPredefined), NAME(AllInGame),  NAME(GoldBars),
        NAME(Pig),           NAME(ThreeMoves)};
    return names;
}

// The spelling varies within this enum: HyperColor and HyperColorProjectile have a capital C,
// while HypercolorNineCells and the other combinations do not. The texts vary with it, and
// BoosterType writes its own entry as Hypercolor, so a text from one enum may not be found in the
// other.
std::span<const engine::EnumName<EffectType>> NamesOf(EffectType)
{
    using enum EffectType;
    static constexpr engine::EnumName<EffectType> names[] = {NAME(None),
                                                             NAME(NineCells),
                                                             NAME(Horizontal),
                                                             NAME(Vertical),
                                                             NAME(BothLines),
                                                             NAME(Butterfly),
                                                             NAME(HyperColor),
                                                             NAME(HyperColorProjectile),
                                                             NAME(TwentyFiveCells),
                                                             NAME(TwoButterflies),
                                                             NAME(HypercolorNineCells),
                                                             NAME(HypercolorButterfly),
                                                             NAME(ButterflyNineCells),
                                                             NAME(ButterflyVertical),
                                                             NAME(ButterflyHorizontal),
                                                             NAME(ClearEntireFieldTop),
                                                             NAME(ClearEntireFieldBottom),
                                                             NAME(ClearEntireFieldLeft),
                                                             NAME(ClearEntireFieldRight),
                                                             NAME(NineCellsSixLinesVertical),
                                                             NAME(NineCellsSixLinesHorizontal),
                                                             NAME(HypercolorLinesVertical),
                                                             NAME(HypercolorLinesHorizontal)};
    return names;
}

// Single props and the groups whose names begin with Any share one table, so a text can name
// either kind.
std::span<const engine::EnumName<PropType>> NamesOf(PropType)
{
    using enum PropType;
    // Numbered kinds do not stand together: Barrier4 and Barrier5 follow Chains1, and Block2 comes
    // before Barrier6. Find a row by its value or text, and never work out a level from its place
    // in the table.
    static constexpr engine::EnumName<PropType> names[] = {NAME(None),
                                                           NAME(Block),
                                                           NAME(Lock),
                                                           NAME(Skull),
                                                           NAME(ColorFrame),
                                                           NAME(Spider),
                                                           NAME(Hole),
                                                           NAME(Barrier1),
                                                           NAME(Barrier2),
                                                           NAME(Barrier3),
                                                           NAME(Void),
                                                           NAME(Freeze1),
                                                           NAME(Freeze2),
                                                           NAME(Freeze3),
                                                           NAME(Freeze4),
                                                           NAME(Freeze5),
                                                           NAME(Flower1),
                                                           NAME(Flower2),
                                                           NAME(Flower3),
                                                           NAME(Flower4),
                                                           NAME(Flower5),
                                                           NAME(CompletedFlower),
                                                           NAME(Chains1),
                                                           NAME(Barrier4),
                                                           NAME(Barrier5),
                                                           NAME(Block2),
                                                           NAME(Barrier6),
                                                           NAME(Barrier7),
                                                           NAME(Barrier8),
                                                           NAME(U4),
                                                           NAME(U5),
                                                           NAME(U6),
                                                           NAME(AnyFreeze),
                                                           NAME(AnyFlower),
                                                           NAME(AnyBarrier),
                                                           NAME(AnyChains),
                                                           NAME(AnyBlock),
                                                           NAME(AnyColorFrame),
                                                           NAME(AnyImmobilizing),
                                                           NAME(AnyNoFreezeHole),
                                                           NAME(AnyHole)};
    return names;
}

// Several texts, such as NineCells, Horizontal and Butterfly, also occur in the table for
// EffectType. A text alone does not tell which enum it belongs to; the caller settles that by the
// type it passes.
std::span<const engine::EnumName<DispenserType>> NamesOf(DispenserType)
{
    using enum DispenserType;
    static constexpr engine::EnumName<DispenserType> names[] = {
        NAME(None),           NAME(NineCells),     NAME(Horizontal), NAME(Vertical), NAME(Hypercolor),
        NAME(DropDownObject), NAME(NoMatchObject), NAME(Butterfly),  NAME(Item1),    NAME(Item2),
        NAME(Item3),          NAME(Item4),         NAME(Item5),      NAME(Item6),    NAME(BothLines)};
    return names;
}

// The entries here are DropDownItem and NoMatchItem, whereas DispenserType and ItemBehavior have
// DropDownObject and NoMatchObject. The texts are not interchangeable.
std::span<const engine::EnumName<GameObjectiveType>> NamesOf(GameObjectiveType)
{
    using enum GameObjectiveType;
    static constexpr engine::EnumName<GameObjectiveType> names[] = {
        NAME(None),        NAME(RegularItem), NAME(DropDownItem), NAME(Flowers),  NAME(Effect),
        NAME(NoMatchItem), NAME(FrozenCells), NAME(BlockedCells), NAME(Barriers), NAME(ColorFrames)};
    return names;
}

// The neutral entry is Default; the text "None" has no row in this table.
std::span<const engine::EnumName<ItemBehavior>> NamesOf(ItemBehavior)
{
    using enum ItemBehavior;
    static constexpr engine::EnumName<ItemBehavior> names[] = {NAME(Default), NAME(NoMatchObject),
                                                               NAME(DropDownObject)};
    return names;
}

std::span<const engine::EnumName<ManaType>> NamesOf(ManaType)
{
    using enum ManaType;
    static constexpr engine::EnumName<ManaType> names[] = {NAME(None), NAME(Gray), NAME(Blue), NAME(Red)};
    return names;
}

// Three states, so that a choice never made can be told from a refusal.
// Database::UpdateAfterDeserialization relies on this when it turns Default into True but leaves
// False alone.
std::span<const engine::EnumName<OptionalBool>> NamesOf(OptionalBool)
{
    using enum OptionalBool;
    static constexpr engine::EnumName<OptionalBool> names[] = {NAME(Default), NAME(True), NAME(False)};
    return names;
}

std::span<const engine::EnumName<GameStyle>> NamesOf(GameStyle)
{
    using enum GameStyle;
    static constexpr engine::EnumName<GameStyle> names[] = {NAME(None), NAME(Gems)};
    return names;
}

// There is no None here: Regular is the plain case, and the text "None" matches no row.
std::span<const engine::EnumName<GameLevelDataDifficulty>> NamesOf(GameLevelDataDifficulty)
{
    using enum GameLevelDataDifficulty;
    static constexpr engine::EnumName<GameLevelDataDifficulty> names[] = {NAME(Regular), NAME(Hard), NAME(VeryHard)};
    return names;
}

// Each row names a single item or None, so one value of this table can't spell out two excluded
// items. Item1 to Item6 are also texts of DispenserType, but they belong to a separate enum there.
std::span<const engine::EnumName<GameLevelDataExcludedItem>> NamesOf(GameLevelDataExcludedItem)
{
    using enum GameLevelDataExcludedItem;
    static constexpr engine::EnumName<GameLevelDataExcludedItem> names[] = {
        NAME(None), NAME(Item1), NAME(Item2), NAME(Item3), NAME(Item4), NAME(Item5), NAME(Item6)};
    return names;
}

} // namespace thicket
