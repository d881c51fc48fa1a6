#pragma once

#include "common/Point.h"
#include "data/Enums.h"

#include <vector>

namespace thicket {

class GameContext;
class GridModel;
class ItemController;
class MovementDetector;

// Makes the items of a level: single ones for refills, and whole boards that have moves but no ready match.
class ItemGenerator {
public:
    ItemGenerator(GameContext& context, MovementDetector& movementDetector);

    // Sets a new item into the cell; an ordinary one gets a random colour. Null on a hole.
    ItemController* CreateItem(Point cell, ItemBehavior behavior);

    // Fills the empty cells, and answers whether the board then has a move.
    bool GenerateItems(bool allowPredefined, bool applyBoosters, BoosterType rewardBooster);

    // Makes room for a renewal. Specials, rocks, acorns and untouched items of the layout stay.
    void DiscardItems();

    // Lets an item of a whole new board fall in from the top.
    static void DropIn(ItemController& item);

private:
    bool IsExcluded(int itemIndex) const { return (excludedItems >> itemIndex & 1) != 0; }
    int GroupOf(int itemIndex) const;
    int RandomItemIndex(int x) const;
    int PredefinedItemIndex(Point cell) const;
    ItemController& PlaceItem(Point cell, int groupId);
    bool IsMatchedInPlace(const ItemController& item) const;
    void AvoidMatch(ItemController& item) const;
    void PrepareCells(const std::vector<Point>& slots, bool allowPredefined);
    void PreparePredefinedEffects();
    bool CheckPreparedItems() const;

    GameContext& context;
    GridModel& grid;
    MovementDetector& movementDetector;
    int itemCount;         // colours are drawn from the item indexes below this
    int excludedItems = 0; // but for these, as bits
};

} // namespace thicket
