/*
 * Reads a designed field layout cell by cell and reduces it to what a cell can show. PropsAt
 * gathers the marks of a cell from the row masks, keeping one stage of each kind, and PropLayers
 * then sorts such a set into layers, where holes push out what cannot share their cell. Comparison
 * and hash run over one common list of arrays.
 */
#include "board/level/GameFieldModel.h"

#include "common/ArrayHelper.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace thicket {

namespace {

using enum PropType;

// When a cell names several of these, the first one gets its back layer.
constexpr std::initializer_list<PropType> HoleBackPropCreateOrder = {
    Hole,     Barrier8, Barrier7, Barrier6, Barrier5, Barrier4, Barrier3,        Barrier2,
    Barrier1, Flower5,  Flower4,  Flower3,  Flower2,  Flower1,  CompletedFlower,
};

// The order of the list is the priority; a set with none of its types gives None.
PropType FirstOf(PropType props, std::initializer_list<PropType> order)
{
    const auto* first = std::ranges::find_if(order, [props](PropType type) { return HasAny(props, type); });
    return first != order.end() ? *first : None;
}

// Equality and hash both use this list, so they cannot disagree. An array left out of it is
// ignored by both.
auto ComparedArrays(const GameFieldModel& f)
{
    return std::tie(f.BlockedCells, f.Blocked2Cells, f.LockCells, f.Frozen1Cells, f.Frozen2Cells, f.Frozen3Cells,
                    f.Chains1Cells, f.SkullCells, f.SpiderCells, f.HoleCells, f.Barrier1Cells, f.Barrier2Cells,
                    f.Barrier3Cells, f.Barrier4Cells, f.Barrier5Cells, f.Barrier6Cells, f.Barrier7Cells,
                    f.Barrier8Cells, f.Flower5Cells, f.ColorFrameCells, f.PredefinedItem, f.PredefinedEffect,
                    f.RespawnPoints, f.PortalX, f.PortalY, f.Dispensers, f.DispenserCount);
}

} // namespace

PropType GameFieldModel::PropsAt(int x, int y) const
{
    const auto marked = [x, y](const RowMask& mask, PropType type) { return HasCell(mask, x, y) ? type : None; };
    const PropType blocks = marked(BlockedCells, Block) | marked(Blocked2Cells, Block2);
    const PropType ice = marked(Frozen1Cells, Freeze1) | marked(Frozen2Cells, Freeze2) | marked(Frozen3Cells, Freeze3);
    const PropType walls = marked(Barrier1Cells, Barrier1) | marked(Barrier2Cells, Barrier2)
        | marked(Barrier3Cells, Barrier3) | marked(Barrier4Cells, Barrier4) | marked(Barrier5Cells, Barrier5)
        | marked(Barrier6Cells, Barrier6) | marked(Barrier7Cells, Barrier7) | marked(Barrier8Cells, Barrier8)
        | marked(Flower5Cells, Flower5);

    // A cell marked in both Frozen1Cells and Frozen3Cells gets only Freeze3. Hole is added apart
    // from the walls, so a cell may come out with a hole and a barrier.
    return FirstOf(blocks, {Block2, Block}) | FirstOf(ice, {Freeze3, Freeze2, Freeze1})
        | FirstOf(walls, HoleBackPropCreateOrder) | marked(LockCells, Lock) | marked(SkullCells, Skull)
        | marked(SpiderCells, Spider) | marked(Chains1Cells, Chains1) | marked(HoleCells, Hole)
        | (ColorFrameCells[CellIndex(x, y)] > 0 ? ColorFrame : None);
}

Point GameFieldModel::PortalExitAt(int x, int y) const
{
    // Coordinates are stored from 1: a stored (5,3) means cell (4,2), and an unset (0,0) becomes
    // (-1,-1).
    const Point exit(PortalX[CellIndex(x, y)] - 1, PortalY[CellIndex(x, y)] - 1);
    return exit.IsValid ? exit : Point::Invalid;
}

bool GameFieldModel::operator==(const GameFieldModel& other) const
{
    return ComparedArrays(*this) == ComparedArrays(other);
}

int GameFieldModel::GetHashCode() const
{
    int hash = 0;
    std::apply([&hash](const auto&... arrays) { ((hash = ArrayHelper::HashCode(hash, arrays)), ...); },
               ComparedArrays(*this));
    return hash;
}

// Back starts as the hole or wall type and stays so if either return below is taken. Lock, Skull
// and Spider are given no layer here.
PropLayers::PropLayers(PropType props)
    : Back(FirstOf(props, HoleBackPropCreateOrder))
{
    if (HasAny(props, AnyNoFreezeHole))
        return;
    Front = FirstOf(props, {Freeze3, Freeze2, Freeze1});
    Overlay = props & Chains1;
    // A flower may be iced and chained, but nothing lies under it.
    if (HasAny(props, AnyHole))
        return;
    // Back is None up to here for a cell without a hole, so the block takes it over. Freeze2,
    // Block2 and ColorFrame together fill Front, Back and Underlay.
    Back = FirstOf(props, {Block2, Block});
    Underlay = props & ColorFrame;
}

} // namespace thicket
