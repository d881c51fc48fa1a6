#pragma once

#include "board/IUpdateItem.h"
#include "common/Point.h"
#include "effects/CellArea.h"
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

    void Capture(const CellArea& line);
    void Burst();
    void SweepColumn();
    void SweepRow();
    void HitCapturedItems(const CellArea& line);
    void Finish();

    GameContext& context;
    Point position;
    engine::Color nineCellsColor;
    bool currency;
    bool isDestroyed = false;
    Phase state = Phase::BeforeBurst;
    float timeElapsed = 0;
    CellArea crossing; // where the columns meet the rows
    int x;             // the next column
    int y;             // the next row
    std::vector<ItemController*> items;
};

} // namespace thicket
