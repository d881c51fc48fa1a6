#pragma once

#include "board/Constants.h"
#include "common/Point.h"

#include <array>
#include <bitset>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace thicket {

// One value for each cell of the board, indexed by CellIndex.
template <class T>
using CellArray = std::array<T, Constants::CellCount>;

constexpr bool IsInsideBoard(int x, int y)
{
    return x >= 0 && x < Constants::GridWidth && y >= 0 && y < Constants::GridHeight;
}

inline bool IsInsideBoard(Point cell)
{
    return IsInsideBoard(cell.X, cell.Y);
}

constexpr int CellIndex(int x, int y)
{
    return x + y * Constants::GridWidth;
}

inline int CellIndex(Point cell)
{
    return CellIndex(cell.X, cell.Y);
}

inline Point CellAt(int index)
{
    return Point(index % Constants::GridWidth, index / Constants::GridWidth);
}

// Every cell in reading order: rows from the top, each from the left.
inline const std::vector<Point>& AllCells()
{
    static const std::vector<Point> cells = [] {
        std::vector<Point> result;
        result.reserve(Constants::CellCount);
        for (int index = 0; index < Constants::CellCount; ++index)
            result.push_back(CellAt(index));
        return result;
    }();
    return cells;
}

// A set of board cells. It may be asked about any point; only cells of the board can be added.
class CellSet {
public:
    bool Contains(int x, int y) const { return IsInsideBoard(x, y) && cells[CellIndex(x, y)]; }
    bool Contains(Point cell) const { return Contains(cell.X, cell.Y); }
    bool IsEmpty() const { return cells.none(); }
    int Count() const { return static_cast<int>(cells.count()); }
    void Add(Point cell) { cells.set(CellIndex(cell)); }
    void Clear() { cells.reset(); }

private:
    std::bitset<Constants::CellCount> cells;
};

// A map keyed by board cell that remembers the order in which cells were added and never allocates in play.
// It may be asked about any point; only cells of the board can be added.
template <class T>
class CellMap {
public:
    CellMap() { keys.reserve(Constants::CellCount); }

    bool Contains(Point cell) const { return IsInsideBoard(cell) && values[CellIndex(cell)].has_value(); }
    const T* Find(Point cell) const { return Contains(cell) ? &*values[CellIndex(cell)] : nullptr; }
    T Get(Point cell, T fallback = {}) const { return Contains(cell) ? *values[CellIndex(cell)] : fallback; }
    const T& At(Point cell) const { return Slot(cell).value(); }
    const std::vector<Point>& Keys() const { return keys; }
    int Count() const { return static_cast<int>(keys.size()); }

    void Set(Point cell, T value)
    {
        if (!Slot(cell))
            keys.push_back(cell);
        values[CellIndex(cell)] = std::move(value);
    }

    // Leaves a cell that is already there as it is, and answers false.
    bool TryAdd(Point cell, T value)
    {
        if (Contains(cell))
            return false;
        Set(cell, std::move(value));
        return true;
    }

    void Remove(Point cell)
    {
        if (!Contains(cell))
            return;
        values[CellIndex(cell)].reset();
        std::erase(keys, cell);
    }

    void Clear()
    {
        values.fill(std::nullopt);
        keys.clear();
    }

private:
    const std::optional<T>& Slot(Point cell) const
    {
        if (!IsInsideBoard(cell))
            throw std::out_of_range("cell is outside the board");
        return values[CellIndex(cell)];
    }

    CellArray<std::optional<T>> values;
    std::vector<Point> keys;
};

} // namespace thicket
