#pragma once

#include "board/IUpdateItem.h"
#include "common/Point.h"
#include "engine/Math.h"

#include <vector>

namespace thicket {

class GameContext;
class ItemController;

// A nine-cell special combined with a line: it reserves three columns and three rows at once, then sweeps the columns
// from left to right and the rows from the bottom up.
class NineCellsSixLinesController final : public IUpdateItem {
public:
    // The creator appends the sweep to the update list.
    NineCellsSixLinesController(GameContext& context, Point position, engine::Color nineCellsColor, bool currency);

    void Update(float deltaTime) override;
    void Cleanup() override;

private:
    static constexpr float EffectDelayTime = 0.175f;

    enum class Phase { BeforeBurst, Columns, Rows };

    void Capture(int column, int row);
    void Burst();
    void SweepColumn();
    void SweepRow();
    void HitIfStillOurs(ItemController& item);
    void Finish();

    GameContext& context;
    Point position;
    engine::Color nineCellsColor;
    bool currency;
    bool isDestroyed = false;
    Phase state = Phase::BeforeBurst;
    float timeElapsed = 0;
    int x1, x2, y1, y2; // the first and last column and row
    int x, y;           // the next column and row
    std::vector<ItemController*> items;
};

} // namespace thicket
