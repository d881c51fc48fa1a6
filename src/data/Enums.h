#pragma once

#include "common/EnumTools.h"

// The enumerations shared by the rules, the level files and the saved data. Their numbers are in players' save files:
// never change one. Each has NamesOf, ToString and fmt support; the bit sets also |, &, ~, HasAny and HasAll.
namespace thicket {

// What a booster, a shop line or a reward gives.
enum class BoosterType {
    None = 0,
    Hammer = 100,
    Hypercolor = 200,
    Horizontal = 300,
    Vertical = 400,
    BothLines = 500,
    NineCells = 600,
    TwentyFiveCells = 700,
    LiquidRainbow = 800,
    FreeSwap = 900,
    Comet = 1000,
    ThreeButterflies = 1100,
    Lives = 1200,         // with a duration: endless lives
    AllPredefined = 1210, // shop line: each pre-level booster
    AllInGame = 1220,     // shop line: each in-game booster but the comet
    GoldBars = 1230,
    Pig = 1240, // the contents of the piggy bank
    ThreeMoves = 1250,
};

// The effect of a special item or of an explosion. Values from 10000 up come from swapping two specials.
enum class EffectType {
    None = 0,
    NineCells = 1,
    Horizontal = 2,
    Vertical = 3,
    BothLines = 4,
    Butterfly = 5,
    HyperColor = 6,
    HyperColorProjectile = 101,
    TwentyFiveCells = 10000,
    TwoButterflies = 10002,
    HypercolorNineCells = 10003,
    HypercolorButterfly = 10004,
    ButterflyNineCells = 10006,
    ButterflyVertical = 10007,
    ButterflyHorizontal = 10008,
    ClearEntireFieldTop = 11001,
    ClearEntireFieldBottom = 11002,
    ClearEntireFieldLeft = 11003,
    ClearEntireFieldRight = 11004,
    NineCellsSixLinesVertical = 12001,
    NineCellsSixLinesHorizontal = 12002,
    HypercolorLinesVertical = 13001,
    HypercolorLinesHorizontal = 13002,
};

// The obstacles of one cell, as a bit set. U4 to U6 are spare bits.
enum class PropType {
    None = 0,
    Block = 1 << 0,
    Lock = 1 << 1,
    Skull = 1 << 2,
    ColorFrame = 1 << 3,
    Spider = 1 << 4,
    Hole = 1 << 5,
    Barrier1 = 1 << 6,
    Barrier2 = 1 << 7,
    Barrier3 = 1 << 8,
    Void = 1 << 9,
    Freeze1 = 1 << 10,
    Freeze2 = 1 << 11,
    Freeze3 = 1 << 12,
    Freeze4 = 1 << 13,
    Freeze5 = 1 << 14,
    Flower1 = 1 << 15,
    Flower2 = 1 << 16,
    Flower3 = 1 << 17,
    Flower4 = 1 << 18,
    Flower5 = 1 << 19,
    CompletedFlower = 1 << 20,
    Chains1 = 1 << 21,
    Barrier4 = 1 << 22,
    Barrier5 = 1 << 23,
    Block2 = 1 << 24,
    Barrier6 = 1 << 25,
    Barrier7 = 1 << 26,
    Barrier8 = 1 << 27,
    U4 = 1 << 28,
    U5 = 1 << 29,
    U6 = 1 << 30,

    AnyFreeze = Freeze1 | Freeze2 | Freeze3 | Freeze4 | Freeze5,
    AnyFlower = Flower1 | Flower2 | Flower3 | Flower4 | Flower5,
    AnyBarrier = Barrier1 | Barrier2 | Barrier3 | Barrier4 | Barrier5 | Barrier6 | Barrier7 | Barrier8,
    AnyChains = Chains1,
    AnyBlock = Block | Block2,
    AnyColorFrame = ColorFrame,
    AnyImmobilizing = Lock | AnyFreeze | Chains1,
    AnyNoFreezeHole = Hole | AnyBarrier | CompletedFlower,
    AnyHole = AnyNoFreezeHole | AnyFlower,
};

// What a dispenser produces, as a bit set.
enum class DispenserType {
    None = 0,
    NineCells = 1 << 0,
    Horizontal = 1 << 1,
    Vertical = 1 << 2,
    Hypercolor = 1 << 3,
    DropDownObject = 1 << 4,
    NoMatchObject = 1 << 5,
    Butterfly = 1 << 6,
    Item1 = 1 << 7,
    Item2 = 1 << 8,
    Item3 = 1 << 9,
    Item4 = 1 << 10,
    Item5 = 1 << 11,
    Item6 = 1 << 12,
    BothLines = Horizontal | Vertical,
};

// What a level asks the player to collect or clear.
enum class GameObjectiveType {
    None = 0,
    RegularItem = 1,
    DropDownItem = 2,
    Flowers = 3,
    Effect = 4,
    NoMatchItem = 5,
    FrozenCells = 6,
    BlockedCells = 7,
    Barriers = 8,
    ColorFrames = 9,
};

enum class ItemBehavior {
    Default = 0,
    NoMatchObject = 1,  // never matches
    DropDownObject = 2, // collected when it reaches the bottom
};

enum class ManaType {
    None = 0,
    Gray = 100,
    Blue = 200,
    Red = 300,
};

// A choice that the player may not have made yet.
enum class OptionalBool {
    Default = 0,
    True = 1,
    False = 2,
};

// The key of the item and bottle style tables.
enum class GameStyle {
    None = 0,
    Gems = 100,
};

enum class GameLevelDataDifficulty {
    Regular = 0,
    Hard = 10,
    VeryHard = 20,
};

// The colours that a stored level leaves out, as a bit set.
enum class GameLevelDataExcludedItem {
    None = 0,
    Item1 = 1 << 0,
    Item2 = 1 << 1,
    Item3 = 1 << 2,
    Item4 = 1 << 3,
    Item5 = 1 << 4,
    Item6 = 1 << 5,
};

template <>
inline constexpr bool IsBitSet<PropType> = true;
template <>
inline constexpr bool IsBitSet<DispenserType> = true;
template <>
inline constexpr bool IsBitSet<GameLevelDataExcludedItem> = true;

std::span<const engine::EnumName<BoosterType>> NamesOf(BoosterType);
std::span<const engine::EnumName<EffectType>> NamesOf(EffectType);
std::span<const engine::EnumName<PropType>> NamesOf(PropType);
std::span<const engine::EnumName<DispenserType>> NamesOf(DispenserType);
std::span<const engine::EnumName<GameObjectiveType>> NamesOf(GameObjectiveType);
std::span<const engine::EnumName<ItemBehavior>> NamesOf(ItemBehavior);
std::span<const engine::EnumName<ManaType>> NamesOf(ManaType);
std::span<const engine::EnumName<OptionalBool>> NamesOf(OptionalBool);
std::span<const engine::EnumName<GameStyle>> NamesOf(GameStyle);
std::span<const engine::EnumName<GameLevelDataDifficulty>> NamesOf(GameLevelDataDifficulty);
std::span<const engine::EnumName<GameLevelDataExcludedItem>> NamesOf(GameLevelDataExcludedItem);

} // namespace thicket
