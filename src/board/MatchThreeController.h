#pragma once

#include "board/MatchPass.h"
#include "common/Point.h"

namespace thicket {

class GameContext;
class GridModel;
class ItemController;

// The rule engine between the player's moves. Whenever the board has changed it lets items fall, drops new ones in
// and resolves the matches. It only assigns cells and states; the items move themselves.
class MatchThreeController {
public:
    // A match pass is wanted even though items are still busy.
    bool ActionsInProgress = false;
    bool DelayItemRespawn = false;

    // While LimitSpecial is on, matches make only SpecialCount more specials.
    bool LimitSpecial = false;
    int SpecialCount = 0;

    MatchThreeController(GridModel& grid, GameContext& context);

    void Update();

    // Keeps the board busy until the next run has released the items that just thawed, or the level ends.
    void SetJustUnfrozenBusy();
    void ClearJustUnfrozenBusy();

    bool IsMatchPossible();
    bool IsCollapsePossible();

    // Each answers whether an item moved; a probe only asks whether one would.
    bool CollapseVertical(bool probeOnly);
    bool CollapsePortals(bool probeOnly);
    bool CollapseDiagonal(bool probeOnly);

private:
    void Collapse();
    bool CollapseColumn(int x, bool probeOnly);
    bool IsVacant(int x, int y) const;
    bool IsFeeder(Point cell) const;
    bool WaitsForStraightFall(int x, int y) const;
    ItemController* LooseItem(Point cell) const;
    Point DiagonalSource(int x, int y) const;
    void MoveItem(ItemController& item, Point target);
    void CreateItems();
    ItemController& CreateItem(Point cell);
    void Match3Logic();
    void ReleaseUnfrozenItems();

    GridModel& grid;
    GameContext& context;
    MatchPass matchPass;
    int worldVersion = -1;
    int diagonalAffinity = 0; // 0: diagonal falls come from the left first; 1: from the right
    bool collapsePossibleCache = false;
    int collapsePossibleWorldVersion = -1;
    bool matchPossibleCache = false;
    int matchPossibleWorldVersion = -1;
    bool gridBusyFlag = false; // a token is held for items that just thawed
};

} // namespace thicket
