#pragma once

#include "board/Cells.h"
#include "data/Enums.h"

#include <array>
#include <cstdint>

namespace thicket {

// A set of cells, one entry a row; bit 0 is the rightmost column.
using RowMask = std::array<std::int16_t, Constants::GridHeight>;

constexpr bool HasCell(const RowMask& mask, int x, int y)
{
    return ((mask[y] >> (Constants::GridWidth - 1 - x)) & 1) != 0;
}

constexpr void AddCell(RowMask& mask, int x, int y)
{
    mask[y] = static_cast<std::int16_t>(mask[y] | (1 << (Constants::GridWidth - 1 - x)));
}

// The layout of one field, as designed. In the cell arrays 0 means none, so indexes and coordinates count from 1.
struct GameFieldModel {
    RowMask BlockedCells{};
    RowMask Blocked2Cells{};
    RowMask LockCells{};
    RowMask Frozen1Cells{};
    RowMask Frozen2Cells{};
    RowMask Frozen3Cells{};
    RowMask Chains1Cells{};
    RowMask SkullCells{};
    RowMask SpiderCells{};
    RowMask HoleCells{};
    RowMask Barrier1Cells{};
    RowMask Barrier2Cells{};
    RowMask Barrier3Cells{};
    RowMask Barrier4Cells{};
    RowMask Barrier5Cells{};
    RowMask Barrier6Cells{};
    RowMask Barrier7Cells{};
    RowMask Barrier8Cells{};
    RowMask Flower5Cells{};
    CellArray<std::int16_t> ColorFrameCells{};
    CellArray<std::int16_t> PredefinedItem{};
    CellArray<std::int16_t> PredefinedEffect{}; // EffectType values
    RowMask RespawnPoints{};
    CellArray<std::uint8_t> PortalX{}; // at a portal's entry: its exit
    CellArray<std::uint8_t> PortalY{};
    CellArray<std::uint8_t> PortalColor{};
    CellArray<DispenserType> Dispensers{};
    CellArray<std::uint8_t> DispenserCount{};

    // The props that the layout names for a cell; of the stages of one kind, only the highest.
    PropType PropsAt(int x, int y) const;

    // The exit of the portal entered at the cell, or Point::Invalid.
    Point PortalExitAt(int x, int y) const;

    // Portal colours are only looks, and take no part in either.
    bool operator==(const GameFieldModel& other) const;
    int GetHashCode() const;
};

// The props that a cell really gets from a set of prop types, by layer.
struct PropLayers {
    PropType Underlay = PropType::None;
    PropType Back = PropType::None;
    PropType Front = PropType::None;
    PropType Overlay = PropType::None;

    explicit PropLayers(PropType props);

    std::array<PropType, 4> All() const { return {Underlay, Back, Front, Overlay}; }
};

} // namespace thicket
