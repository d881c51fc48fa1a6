/*
 * Captures the items of the crossing lines at construction, then works through a burst, the
 * columns and the rows, one step for each delay that has passed. Captured items stay in one list,
 * and each sweep step hits those that lie on its line. After the last row the score is added once
 * for the whole list and Cleanup takes the sweep off the update list. The grid is busy from
 * construction until then.
 */
#include "effects/NineCellsSixLinesController.h"

#include "board/CascadeTracker.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "common/DebugExt.h"
#include "effects/EffectImplementation.h"
#include "items/ItemController.h"
#include "items/states/IdleStates.h"

namespace thicket {

NineCellsSixLinesController::NineCellsSixLinesController(GameContext& context, Point position,
                                                         engine::Color nineCellsColor, bool currency)
    : context(context)
    , position(position)
    , nineCellsColor(nineCellsColor)
    , currency(currency)
    , crossing(CellArea::Around(position, 1))
    , x(crossing.Left)
    , y(crossing.Bottom)
{
    context.Grid.Busy();
    // All lines are captured before the first hit. For a position at column 4 and row 4, columns
    // 3, 4, 5 are swept first, then rows 5, 4, 3, since y starts at Bottom and counts down.
    for (int column = crossing.Left; column <= crossing.Right; ++column)
        Capture(CellArea::Column(column));
    for (int row = crossing.Top; row <= crossing.Bottom; ++row)
        Capture(CellArea::Row(row));
}

void NineCellsSixLinesController::Update(float deltaTime)
{
    timeElapsed += deltaTime;
    // A long frame runs several steps: 0.4 s gives two and carries 0.05 s over. The flag is tested
    // each time because the last SweepRow ends in Cleanup inside this loop.
    while (!isDestroyed && timeElapsed >= EffectDelayTime) {
        timeElapsed -= EffectDelayTime;
        switch (state) {
        case Phase::BeforeBurst: Burst(); break;
        case Phase::Columns: SweepColumn(); break;
        case Phase::Rows: SweepRow(); break;
        }
    }
}

void NineCellsSixLinesController::Cleanup()
{
    if (isDestroyed)
        return;
    context.Grid.UpdateList.Remove(*this);
    isDestroyed = true;
    context.Grid.Ready();
}

void NineCellsSixLinesController::Capture(const CellArea& line)
{
    line.ForEach([this](Point cell) {
        ItemController* item = context.Grid.Item(cell);
        if (!EffectImplementation::IsValidItem(item))
            return;
        // Ties the item to this sweep, which later recognises it with IsCapturedBy.
        item->Enter<ItemCapturedState>(this);
        items.push_back(item);
    });
}

void NineCellsSixLinesController::Burst()
{
    PoolContainer& pools = context.Pools();
    // The pool is optional here: without it the burst has sound but no visual, and the sweep goes
    // on.
    if (const auto pool = pools.MapMagicPools.find(EffectType::NineCells); pool != pools.MapMagicPools.end())
        EffectImplementation::Show(*pool->second, GridModel::WorldPos(position), nineCellsColor);
    pools.PlaySound(context.GameStyle().NineCellsEffectSound);
    state = Phase::Columns;
}

void NineCellsSixLinesController::SweepColumn()
{
    EffectImplementation::VerticalMagicEffect(context, x, false, true, Constants::MagicDestroyDelay, true);
    HitCapturedItems(CellArea::Column(x));
    // Only the phase changes here; the first row waits for the next step.
    if (++x > crossing.Right)
        state = Phase::Rows;
}

void NineCellsSixLinesController::SweepRow()
{
    EffectImplementation::HorizontalMagicEffect(context, y, false, true, Constants::MagicDestroyDelay, true);
    HitCapturedItems(CellArea::Row(y));
    if (--y < crossing.Top)
        Finish();
}

// An item that survived its column, under ice for instance, is at rest again and takes its row's hit too.
void NineCellsSixLinesController::HitCapturedItems(const CellArea& line)
{
    for (ItemController* item : items) {
        // Uses the item's present cell, not the one where it was captured. An item busy with
        // something else is passed over.
        if (line.Contains(item->Point()) && (!item->IsBusy() || item->IsCapturedBy(this)))
            EffectImplementation::HitItemAndProps(context, *item, currency, Constants::MagicDestroyDelay);
    }
}

void NineCellsSixLinesController::Finish()
{
    // By now every line has had its hit, so an item still captured is unexpected. It is logged,
    // and the sweep ends all the same.
    for (const ItemController* item : items) {
        if (item->IsCapturedBy(this))
            DebugExt::LogError(fmt::format("Found an item, which wasn't destroyed @ {}", item->Point()),
                               DebugErrorCode::NineCellsSixLinesControllerNotDestroyed);
    }
    // Counts the captured items, not the hits, so an item hit by both its column and its row does
    // not score twice for that.
    context.CascadeTracker.AddScoreForItems(GridModel::WorldPos(position), static_cast<int>(items.size()));
    Cleanup();
}

} // namespace thicket
