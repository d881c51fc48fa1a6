#pragma once

#include "board/Cells.h"
#include "board/MatchResults.h"
#include "effects/DetachedEffect.h"

#include <vector>

namespace thicket {

class GameContext;
class GridModel;
class ItemController;
class MatchThreeController;

// Resolves the matches on the board: big ones merge into specials, the rest are destroyed group by group, and the
// specials that were caught in them go off. A pass must not start from inside another.
class MatchPass {
public:
    MatchPass(GridModel& grid, GameContext& context, MatchThreeController& controller);

    // Answers how many items the pass counted as destroyed.
    int Run();

private:
    bool MatchItems();
    void MarkShapeAt(Point anchor);
    ItemController* MatchedItem(Point cell) const;
    void DetachEffects();

    CountResult RunThrough(Point cell, bool vertical) const;
    void DestroyCombos(int minComboSize);
    void DestroyPatterns(PatternType patternTypes);
    void GenerateSpecialRun(Point cell, const CountResult& run, bool vertical);
    void GenerateSpecialPattern(Point anchor, const PatternResult& shape);
    bool AcceptsEffect(Point cell) const;
    Point SettleSpecialCell(Point choice) const;
    void MergeIntoSpecial(Point cell, EffectType effect, int itemCount);
    void GenerateSpecial(Point cell, EffectType effect);

    void PreDestroy();
    void DestroySimple();
    DestroyResult DestroyItems(int groupId, int x, int y);
    void ExplodeDetachedEffects();
    void RestorePreservedEffects();
    void CheckNothingLeftBehind() const;
    void CountDestroyed(engine::Vec2 position, int count);

    GridModel& grid;
    GameContext& context;
    MatchThreeController& controller;
    int destroyedItems = 0;

    std::vector<ItemController*> itemBufferSimple;
    std::vector<DetachedEffect> detachedEffects;
    std::vector<DetachedEffect> preservedEffects; // of specials under ice or chains, which survive the match
    std::vector<Point> comboCells;                // the run or shape that is becoming a special
    CellSet matchPatternBuffer;                   // the cells of the five-cell shapes found so far
    CellSet specialCells;                         // where the effects of both lists came from
};

} // namespace thicket
