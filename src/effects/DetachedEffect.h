#pragma once

#include "board/MatchResults.h"
#include "common/Point.h"
#include "data/Enums.h"

namespace thicket {

class GameContext;
class IUpdateItem;
class ItemController;

// The effect of a special item, taken off the item at the moment it fires. This is the one place where an effect
// type turns into action on the board.
class DetachedEffect {
public:
    DetachedEffect(GameContext& context, ItemController& item);
    // For a colour bomb that was aimed at a colour and a cell.
    DetachedEffect(GameContext& context, ItemController& item, int targetGroupId, Point targetPoint);

    EffectExplodeResult Explode() const;

    int X;
    int Y;
    EffectType Effect;
    ItemController* SourceItem;
    bool WasTriggered;

private:
    void StartFlyingObjectives() const;
    void CountExplosion() const;
    EffectExplodeResult Dispatch() const;
    int SquareBlast(int size) const;
    IUpdateItem& ReleaseButterfly(EffectType kind) const;
    IUpdateItem& StartColorBomb() const;
    IUpdateItem& StartSweep() const;
    IUpdateItem& Start(IUpdateItem& controller) const;

    GameContext* context;
    int targetGroupId;
    Point targetPoint;
};

} // namespace thicket
