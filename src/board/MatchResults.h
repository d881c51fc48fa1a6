#pragma once

#include "board/Pattern.h"
#include "engine/Math.h"

namespace thicket {

class IUpdateItem;

// A straight run of one colour. Its indexes are columns for a horizontal run and rows for a vertical one.
struct CountResult {
    int Count = 0;
    bool HasSpecial = false;
    int FrozenCount = 0;
    int MinIndex = -1;
    int MaxIndex = -1;
    int SwapIndex = -1;

    CountResult() = default;
    explicit CountResult(int count)
        : Count(count)
    {
    }
    // Joins the two halves of a run; at least one must hold an item.
    CountResult(const CountResult& r1, const CountResult& r2);

    bool AllFrozen() const { return Count == FrozenCount; }

    // The length that counts towards a special: a run that holds one already, or is all frozen, earns none.
    int ComboLevel() const { return HasSpecial || AllFrozen() ? 1 : Count; }

    // Where the run's special goes: on the swapped item, or else on a drawn cell.
    int GenerateSwapIndex() const;
};

// A shape recognised at some anchor cell.
struct PatternResult {
    bool Result = false;
    thicket::Pattern::Shape Pattern;
    PatternType Type = PatternType::None;
    int SwapX = -1;
    int SwapY = -1;
    int FrozenCount = -1;

    int CellCount() const { return static_cast<int>(Pattern.size()); }

    // What the shape is worth in items: each of its cells counts twice.
    int Weight() const { return 2 * CellCount(); }

    bool AllFrozen() const { return Result && FrozenCount == CellCount(); }
    bool IsButterflyPattern() const;
};

// A connected group of destroyed items.
struct DestroyResult {
    int Count = 0;
    engine::Vec2 Position{0.0f, 0.0f}; // the sum of their positions

    engine::Vec2 AveragePosition() const { return Position / static_cast<float>(Count > 1 ? Count : 1); }

    friend DestroyResult operator+(const DestroyResult& a, const DestroyResult& b)
    {
        return {a.Count + b.Count, a.Position + b.Position};
    }
};

// The outcome of one explosion.
struct EffectExplodeResult {
    int DestroyedItemCount = 0;
    IUpdateItem* AssociatedController = nullptr; // what it left running, such as a colour bomb
};

} // namespace thicket
