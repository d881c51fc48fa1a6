#pragma once

#include "board/Cells.h"
#include "board/IUpdateItem.h"
#include "board/MatchResults.h"
#include "common/Point.h"
#include "data/Enums.h"
#include "data/IGridModel.h"
#include "engine/Math.h"

namespace thicket {

class DispenserModel;
class DynamicPropController;
class ItemController;
class StaticPropController;

// The 9 x 9 board: what stands in each cell, and the bookkeeping of activity. Whatever moves or waits holds a busy
// token here, and whatever may make a match, a fall or a refill possible moves WorldVersion.
// Row 0 is at the top. Cell tests answer false outside the board.
class GridModel final : public IGridModel {
public:
    CellArray<ItemController*> Items{};
    CellMap<ItemController*> MapDiagBusyItem; // source cell -> the item still falling out of it
    thicket::UpdateList UpdateList;

    CellArray<StaticPropController*> UnderlayProps{}; // colour frames
    CellArray<StaticPropController*> BackProps{};     // holes, barriers, flowers, voids, blocks
    CellArray<StaticPropController*> FrontProps{};    // ice
    CellArray<StaticPropController*> OverlayProps{};  // chains
    CellArray<DynamicPropController*> DynamicProps{};

    CellSet RespawnPoints;
    CellMap<Point> MapPortalsFromTo;
    CellMap<Point> MapPortalsToFrom;
    CellMap<DispenserModel*> MapDispensers;

    bool ItemSwapLocked = false;
    int WorldVersion = 0;

    GridModel();

    // Cell centres in the play field's space, and back. GridPos keeps the column on the board.
    static engine::Vec2 WorldPos(int x, int y);
    static engine::Vec2 WorldPos(Point cell) { return WorldPos(cell.X, cell.Y); }
    static Point GridPos(engine::Vec2 position);
    static Point GridPosRaw(engine::Vec2 position);

    // The cell must be on the board. A hole has no item, and setting one there throws.
    ItemController* Item(int x, int y) const;
    ItemController* Item(Point cell) const { return Item(cell.X, cell.Y); }
    void SetItem(int x, int y, ItemController* item);
    void SetItem(Point cell, ItemController* item) { SetItem(cell.X, cell.Y, item); }

    // Busy tokens. Giving one back moves WorldVersion, except for the generic Ready.
    void Busy();
    void Ready();
    void ItemBusy();
    void ItemReady();
    void TriggerItemBusy();
    void TriggerItemReady();
    void ButterflyBusy();
    void ButterflyReady();

    bool IsReady() const { return busyCount == 0; }
    bool AllItemsReady() const { return busyItemCount == 0; }
    bool OnlyTriggerItemsBusy() const { return busyItemCount > 0 && busyItemCount == busyTriggerItemCount; }
    bool OnlyButterflyOrTriggerBusy() const;

    bool IsHole(int x, int y) const;
    bool IsPermanentHole(int x, int y) const; // barriers and voids go away; these stay
    bool IsEmpty(int x, int y) const { return IsInsideBoard(x, y) && !Items[CellIndex(x, y)] && !IsHole(x, y); }
    bool IsMoveLocked(int x, int y) const;
    bool IsFallLocked(int x, int y, bool onlyPermanent) const;
    bool CanInteract(int x, int y, bool checkBusy) const;
    bool MatchItem(int x, int y, int groupId, bool checkBusy) const;
    bool CheckAnyPropType(int x, int y, PropType mask) const;

    // The hits that the props of the mask can still take.
    int CountChargesCell(int x, int y, PropType mask) const;
    int CountCharges(PropType mask) const;

    // Runs and shapes. The forms with a direction walk one way only.
    CountResult CountAdjHorizontal(int direction, int x, int y, int groupId, bool checkBusy) const;
    CountResult CountAdjHorizontal(int x, int y, int groupId, bool checkBusy) const;
    CountResult CountAdjVertical(int direction, int x, int y, int groupId, bool checkBusy) const;
    CountResult CountAdjVertical(int x, int y, int groupId, bool checkBusy) const;
    PatternResult CheckPattern(int x, int y, int groupId, Pattern::Shape pattern, PatternType patternType,
                               bool allowEffects) const;
    PatternResult CheckPatterns(int x, int y, PatternType patternTypes, bool allowEffects) const;

    // Whether the cell's item makes a match where it stands. With checkFrozen, one that is all frozen is none.
    bool CheckNeighbors(int x, int y, int groupId, bool checkBusy, bool checkFrozen) const;

    // Whether an item can reach the cell from some respawn point.
    bool CanBeFilled(int x, int y) const;
    int CountEmptyCells() const;

    // With potentialOnly, things that will go away (items, ice, barriers) are not in the way.
    bool CanFallDown(int srcX, int srcY, int dstX, int dstY, bool potentialOnly) const;
    bool CanFallDown(int x, int y, bool potentialOnly) const;
    bool IsDropDownItemDestination(int x, int y) const;

    int Width() const override { return Constants::GridWidth; }
    int Height() const override { return Constants::GridHeight; }
    SerializedCell GetCell(int x, int y) const override;

private:
    class FillSearch;

    std::array<PropType, 5> PropTypesAt(int x, int y) const;
    CountResult Walk(int x, int y, int dx, int dy, int groupId, bool checkBusy) const;
    bool HasNeighborOfGroup(int x, int y, int groupId) const;
    bool CanSlidePastHole(int x, int y, int side) const;

    int busyCount = 0;
    int busyGenericCount = 0;
    int busyItemCount = 0; // includes the trigger tokens
    int busyTriggerItemCount = 0;
    int busyButterflyCount = 0;

    mutable CellArray<bool> fillGlobalCache{};
    mutable CellArray<int> fillVersion{};
    mutable int countEmptyCellsWorldVersion = -1;
    mutable int countEmptyCellsCache = 0;
};

} // namespace thicket
