/*
 * Holds the board: items and layered props by cell, the maps around them, and the tokens that tell
 * whether anything is moving. Many cell questions come down to IsHole, which reads the back prop
 * and so decides whether Item finds anything, whether SetItem accepts a cell and whether the cell
 * is locked. Busy and ready calls must come in pairs of the same kind. GetCell gathers one cell
 * from these parts into the record that a saved game keeps.
 */
#include "board/GridModel.h"

#include "board/DispenserModel.h"
#include "common/DebugExt.h"
#include "data/PropTypeExt.h"
#include "effects/props/DynamicPropController.h"
#include "effects/props/StaticPropController.h"
#include "items/ItemController.h"

#include <algorithm>
#include <stdexcept>

namespace thicket {

namespace {

constexpr float HalfWidth = Constants::GridWidth / 2.0f;
constexpr float HalfHeight = Constants::GridHeight / 2.0f;
constexpr PropType PermanentHoles = PropType::Hole | PropType::AnyFlower | PropType::CompletedFlower;

template <class Prop>
PropType TypeOf(const Prop* prop)
{
    return prop ? prop->PropType : PropType::None;
}

// The inverse of WorldPos, with the fraction kept for a position between cell centres.
engine::Vec2 FractionalCell(engine::Vec2 position)
{
    return {(position.x - Constants::HalfItemSize) / Constants::ItemSize + HalfWidth,
            HalfHeight - (position.y + Constants::HalfItemSize) / Constants::ItemSize};
}

} // namespace

GridModel::GridModel()
{
    fillVersion.fill(-1);
}

// Rows count downwards while world y grows upwards. With a 9 by 9 board, item size 1 and half size
// 0.5, column 0 lands at -4.5 + 0.5 = -4, column 4 at 0, and row 0 at 4.5 - 0.5 = 4.
engine::Vec2 GridModel::WorldPos(int x, int y)
{
    return {(static_cast<float>(x) - HalfWidth) * Constants::ItemSize + Constants::HalfItemSize,
            (HalfHeight - static_cast<float>(y)) * Constants::ItemSize - Constants::HalfItemSize};
}

Point GridModel::GridPos(engine::Vec2 position)
{
    const engine::Vec2 cell = FractionalCell(position);
    // A position beside the board lands in the nearest column, but the row is not limited, so
    // check it before using it as a cell.
    return Point(std::clamp(cell.x, 0.0f, Constants::GridWidth - 1.0f), cell.y);
}

Point GridModel::GridPosRaw(engine::Vec2 position)
{
    const engine::Vec2 cell = FractionalCell(position);
    return Point(cell.x, cell.y);
}

// Coordinates must be on the board: IsHole is false outside it, so the lookup would go on with a
// bad index.
ItemController* GridModel::Item(int x, int y) const
{
    return IsHole(x, y) ? nullptr : Items.at(CellIndex(x, y));
}

void GridModel::SetItem(int x, int y, ItemController* item)
{
    // Null is refused as well, so an item has to be removed before its cell turns into a hole.
    if (IsHole(x, y))
        throw std::logic_error("can't set item on hole");
    // The item's old cell isn't cleared; a caller that moves an item must do that.
    Items.at(CellIndex(x, y)) = item;
    if (item) {
        item->X = x;
        item->Y = y;
    }
}

// Each token adds to busyCount and to the count of its own kind, so busyCount is the sum of the
// generic, item and butterfly counts.
void GridModel::Busy()
{
    ++busyCount;
    ++busyGenericCount;
}

void GridModel::Ready()
{
    --busyCount;
    --busyGenericCount;
    if (busyCount < 0 || busyGenericCount < 0)
        DebugExt::LogError("busyCount < 0 || busyGenericCount < 0", DebugErrorCode::GridCriticalCountCase4);
}

void GridModel::ItemBusy()
{
    ++busyCount;
    ++busyItemCount;
}

void GridModel::ItemReady()
{
    --busyCount;
    --busyItemCount;
    ++WorldVersion;
    if (busyCount < 0 || busyItemCount < 0)
        DebugExt::LogError("busyCount < 0 || busyItemCount < 0", DebugErrorCode::GridCriticalCountCase1);
}

// A trigger item counts as an ordinary item too, so it must be released with TriggerItemReady;
// ItemReady would leave the trigger count one too high.
void GridModel::TriggerItemBusy()
{
    ItemBusy();
    ++busyTriggerItemCount;
}

void GridModel::TriggerItemReady()
{
    --busyCount;
    --busyItemCount;
    --busyTriggerItemCount;
    ++WorldVersion;
    if (busyCount < 0 || busyItemCount < 0 || busyTriggerItemCount < 0) {
        DebugExt::LogError("busyCount < 0 || busyItemCount < 0 || busyTriggerItemCount < 0",
                           DebugErrorCode::GridCriticalCountCase2);
    }
}

void GridModel::ButterflyBusy()
{
    ++busyCount;
    ++busyButterflyCount;
}

void GridModel::ButterflyReady()
{
    --busyCount;
    --busyButterflyCount;
    ++WorldVersion;
    if (busyCount < 0 || busyButterflyCount < 0)
        DebugExt::LogError("busyCount < 0 || busyButterflyCount < 0", DebugErrorCode::GridCriticalCountCase3);
}

// Two trigger items and one butterfly give an item count of 2, a trigger count of 2 and a total of
// 3 = 2 + 1, so true. One plain item more makes the item count 3 against 2, so false. An idle
// board passes too.
bool GridModel::OnlyButterflyOrTriggerBusy() const
{
    return busyGenericCount == 0 && (busyItemCount == 0 || busyItemCount == busyTriggerItemCount)
        && (busyCount == 0 || busyCount == busyTriggerItemCount + busyButterflyCount);
}

bool GridModel::IsHole(int x, int y) const
{
    return IsInsideBoard(x, y) && HasAny(TypeOf(BackProps[CellIndex(x, y)]), PropType::AnyHole | PropType::Void);
}

bool GridModel::IsPermanentHole(int x, int y) const
{
    return IsInsideBoard(x, y) && HasAny(TypeOf(BackProps[CellIndex(x, y)]), PermanentHoles);
}

bool GridModel::IsMoveLocked(int x, int y) const
{
    if (!IsInsideBoard(x, y))
        return false;
    const int index = CellIndex(x, y);
    return IsHole(x, y) || HasAny(TypeOf(FrontProps[index]) | TypeOf(OverlayProps[index]), PropType::AnyImmobilizing);
}

bool GridModel::IsFallLocked(int x, int y, bool onlyPermanent) const
{
    return onlyPermanent ? IsHole(x, y) : IsMoveLocked(x, y);
}

bool GridModel::CanInteract(int x, int y, bool checkBusy) const
{
    if (!IsInsideBoard(x, y) || ItemSwapLocked)
        return false;
    const ItemController* item = Item(x, y);
    return !(checkBusy && item && item->IsBusy()) && !IsMoveLocked(x, y);
}

// A hyper colour item, or one whose behaviour isn't the default, doesn't match even its own group.
bool GridModel::MatchItem(int x, int y, int groupId, bool checkBusy) const
{
    const ItemController* item = Item(x, y);
    return item && item->GroupId() == groupId && !(checkBusy && item->IsBusyForMatching())
        && !item->HasHyperColorEffect() && item->Behavior() == ItemBehavior::Default;
}

std::array<PropType, 5> GridModel::PropTypesAt(int x, int y) const
{
    // Off the board the entries are zero, so mask tests fail and charges count as 0.
    if (!IsInsideBoard(x, y))
        return {};
    const int index = CellIndex(x, y);
    return {TypeOf(OverlayProps[index]), TypeOf(FrontProps[index]), TypeOf(BackProps[index]),
            TypeOf(UnderlayProps[index]), TypeOf(DynamicProps[index])};
}

bool GridModel::CheckAnyPropType(int x, int y, PropType mask) const
{
    return std::ranges::any_of(PropTypesAt(x, y), [mask](PropType type) { return HasAny(type, mask); });
}

int GridModel::CountChargesCell(int x, int y, PropType mask) const
{
    int charges = 0;
    for (const PropType type : PropTypesAt(x, y)) {
        if (HasAny(type, mask))
            charges += PropTypeExt::CountCharges(type);
    }
    return charges;
}

int GridModel::CountCharges(PropType mask) const
{
    int charges = 0;
    for (const Point cell : AllCells())
        charges += CountChargesCell(cell.X, cell.Y, mask);
    return charges;
}

SerializedCell GridModel::GetCell(int x, int y) const
{
    const Point point(x, y);
    const ItemController* item = Item(x, y);
    const bool isSaved = item && item->IsSerializable();
    const Point predefinedAt = item ? item->PredefinedAtPoint : Point::Invalid;
    const Point portalExit = MapPortalsFromTo.Get(point, Point::Invalid);
    const DispenserModel* dispenser = MapDispensers.Get(point);
    const StaticPropController* underlay = UnderlayProps[CellIndex(x, y)];

    SerializedCell cell;
    // An item that can't be serialized is written as if the cell were empty.
    cell.GroupId = isSaved ? item->GroupId() : -1;
    cell.EffectType = isSaved ? item->Effect() : EffectType::None;
    // The layers are merged into one mask; FieldBuilder splits it again through PropLayers.
    for (const PropType type : PropTypesAt(x, y))
        cell.PropType |= type;
    cell.IsPredefined = isSaved && item->IsPredefined;
    cell.PredefinedAtX = predefinedAt.X;
    cell.PredefinedAtY = predefinedAt.Y;
    cell.IsRespawn = dispenser || RespawnPoints.Contains(point);
    cell.PortalToX = portalExit.X;
    cell.PortalToY = portalExit.Y;
    cell.Behavior = item ? item->Behavior() : ItemBehavior::Default;
    cell.Dispenser = dispenser ? dispenser->DispenserType : DispenserType::None;
    cell.DispenserDefinedCounter = dispenser ? dispenser->DefinedCounter : -1;
    cell.DispenserCounter = dispenser ? dispenser->Counter : -1;
    // The underlay can be null here: TypeOf then gives None, the test fails, and SpecialIndex
    // isn't read.
    cell.ColorFrameIndex = HasAny(TypeOf(underlay), PropType::ColorFrame) ? underlay->SpecialIndex : -1;
    return cell;
}

} // namespace thicket
