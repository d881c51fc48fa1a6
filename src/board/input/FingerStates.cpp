/*
 * Turns touches into item moves. An idle finger either swaps the touched cell with a selected
 * neighbour or becomes a touch state, which drags the item and decides on release between a swap
 * and a return. After that, fingers pass through the reset state, which holds them back until they
 * are lifted and the board rests. The selection in the context is shared by all fingers. While a
 * free swap is pending, its outcome goes to the callback, which travels from state to state.
 */
#include "board/input/FingerStates.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/input/InputController.h"
#include "common/DebugExt.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "items/states/DragStates.h"
#include "items/states/SwapStates.h"
#include "platform/Clock.h"
#include "shell/MainModel.h"

#include <algorithm>
#include <cstdlib>

namespace thicket {
namespace {

// A finger that has travelled further than this is dragging, not tapping.
constexpr float NoSelectionDistance = 0.1f;
// Three quarters of a cell.
constexpr float SwapDistance = 0.40000004f;
constexpr float MarkerWarmUpTime = 2.5f;

bool CanSwap(const GameContext& context, Point cell)
{
    return context.Grid.CanInteract(cell.X, cell.Y, true);
}

// Both parts are needed: a state made without a callback plays normally even while the context
// forces a free swap.
bool IsFreeSwapPending(const GameContext& context, const SwapCallback& onSwap)
{
    return context.IsForcedFreeSwap && onSwap;
}

void ReportFailedFreeSwap(const GameContext& context, const SwapCallback& onSwap)
{
    if (IsFreeSwapPending(context, onSwap))
        onSwap(false, Point::Invalid, Point::Invalid);
}

// Tries the item out in the other cell and puts the grid back as it was. The cell must be empty,
// since it is left null. The item leaves its home cell first, so that it cannot match with itself.
bool WouldMatchIn(ItemController& item, Point emptyCell)
{
    GridModel& grid = item.Grid;
    const Point home = item.Point();
    grid.SetItem(home, nullptr);
    grid.SetItem(emptyCell, &item);
    const bool matches = grid.CheckNeighbors(emptyCell.X, emptyCell.Y, item.GroupId(), true, true);
    grid.SetItem(emptyCell, nullptr);
    grid.SetItem(home, &item);
    return matches;
}

} // namespace

IdleInputState::IdleInputState(InputController& controller, int fingerId, GameContext& context, SwapCallback onSwap)
    : InputState(controller, fingerId)
    , context(context)
    , OnSwap(std::move(onSwap))
{
}

void IdleInputState::Update(float)
{
    // An idle finger is expected only on a board at rest. If something is in progress, the missing
    // reset is logged and made up for.
    if (!context.IsAnythingInProgress())
        return;
    const platform::DateTime now = platform::Clock::UtcNow();
    DebugExt::LogWarning(fmt::format("State was not switched to reset: {0} {1} {2} {3} {4} @ {5}; {6}",
                                     context.Grid.IsReady(), context.Grid.CountEmptyCells(),
                                     context.ActionsInProgress(), context.IsMatchPossible(),
                                     context.IsCollapsePossible(), now, now.Millisecond()),
                         DebugErrorCode::IdleInputStateNotReset);
    controller.ResetInputState(fingerId, context);
}

void IdleInputState::OnTouchDown(engine::Vec2 pos, bool insideGameField)
{
    const bool isAnotherFingerActive = controller.HasActiveInputState();
    // With a free swap pending, a touch beside the board counts as a failed attempt, but one on a
    // GUI button does not, so the button can be used without ending the attempt.
    if (IsFreeSwapPending(context, OnSwap) && !isAnotherFingerActive && !insideGameField) {
        if (!controller.IsOverGuiButton(fingerId))
            ReportFailedFreeSwap(context, OnSwap);
    } else if (!insideGameField || isAnotherFingerActive) {
        controller.ResetInputState(fingerId, context);
    } else if (!TrySwapWithSelection(GridModel::GridPos(InputController::ToPlayField(pos)))) {
        controller.SetInputState(context.Make<TouchInputState>(controller, fingerId, context, pos, OnSwap));
    }
}

bool IdleInputState::TrySwapWithSelection(Point cell)
{
    const Point selected = context.Selection;
    // Exactly one step along one axis: from (3,4), the cell (4,4) gives 1 and qualifies, while
    // (4,5) gives 2 and the same cell gives 0.
    const bool isNeighbour = selected.IsValid && std::abs(cell.X - selected.X) + std::abs(cell.Y - selected.Y) == 1;
    if (!isNeighbour || !CanSwap(context, cell) || !CanSwap(context, selected))
        return false;
    ItemController* item = context.Grid.Item(selected);
    if (item)
        TouchInputState::TryToSwap(controller, *item, context, cell, OnSwap);
    // When the selected cell holds no item, the caller goes on to treat the touch as a new grab.
    return item != nullptr;
}

void TouchInputState::TryToSwap(InputController& controller, ItemController& item, GameContext& context, Point target,
                                const SwapCallback& onSwap)
{
    // Whether a free swap would be worth its booster.
    bool success = false;
    // Success is worked out before the swap begins, while both items are still in their old cells.
    // Two items of one group would change nothing, unless both have the hyper color effect.
    if (ItemController* pair = context.Grid.Item(target)) {
        success = item.GroupId() != pair->GroupId() || (item.HasHyperColorEffect() && pair->HasHyperColorEffect());
        ItemSwapState::BeginSwap(item, *pair);
    } else {
        success = WouldMatchIn(item, target);
        NullItemSwapState::BeginSwap(item, target);
    }

    // With a free swap pending, what happens to the fingers next is left to the callback;
    // otherwise all of them must wait for the move to finish.
    if (IsFreeSwapPending(context, onSwap))
        onSwap(success, item.Point(), target);
    else
        controller.ResetAllInputStates(context);
}

// The horizontal axis is tested first, and the distance must be exceeded, not just reached. From
// (2,3), a displacement of (0,-0.5) gives (2,4). At the border the outward direction gives no
// target.
Point TouchInputState::GetMoveTarget(Point cell, engine::Vec2 displacement)
{
    if (cell.X < Constants::GridWidth - 1 && displacement.x > SwapDistance)
        return {cell.X + 1, cell.Y};
    if (cell.X > 0 && displacement.x < -SwapDistance)
        return {cell.X - 1, cell.Y};
    // Rows count downward, space upward.
    if (cell.Y < Constants::GridHeight - 1 && displacement.y < -SwapDistance)
        return {cell.X, cell.Y + 1};
    if (cell.Y > 0 && displacement.y > SwapDistance)
        return {cell.X, cell.Y - 1};
    return Point::Invalid;
}

TouchInputState::TouchInputState(InputController& controller, int fingerId, GameContext& context, engine::Vec2 touchPos,
                                 SwapCallback onSwap)
    : InputState(controller, fingerId)
    , context(context)
    , touchPos(touchPos)
    , OnSwap(std::move(onSwap))
{
}

// Grabs the item under the finger, or gives up and parks the finger. In the second case item stays
// null, which Destroy checks.
void TouchInputState::PostInitialize()
{
    grabPos = InputController::ToPlayField(touchPos);
    const Point cell = GridModel::GridPos(grabPos);
    if (!CanSwap(context, cell) || !context.Grid.Item(cell)) {
        ReportFailedFreeSwap(context, OnSwap);
        // A tutorial keeps the free swap pending for another try, which this finger must be able to report.
        controller.ResetInputState(context, context.Make<IdleInputState>(controller, fingerId, context, OnSwap));
        return;
    }

    controller.ResetAllInactiveInputStates(context);
    // Must be read before the selection changes, because the release uses it to tell a first tap
    // from a second one.
    wasSelected = context.Selection == cell;
    if (!wasSelected) {
        context.SetSelection(cell);
        MainModel::Instance().Selection->SetActive(false);
    }
    item = context.Grid.Item(cell);
    itemPos = item->ViewPosition();
    item->Enter<ItemDragState>();
}

void TouchInputState::OnTouchMove(engine::Vec2 pos)
{
    // Measured from the grab point, not from the previous move, so a finger that comes back near
    // its start counts as not moved again.
    const engine::Vec2 drag = InputController::ToPlayField(pos) - grabPos;
    hasMoved = glm::length(drag) > NoSelectionDistance;
    // The longer axis wins and a tie goes to the vertical one: a drag of (0.3,0.1) shifts the item
    // by (0.3,0).
    const engine::Vec2 offset = std::abs(drag.x) > std::abs(drag.y) ? engine::Vec2{drag.x, 0} : engine::Vec2{0, drag.y};
    const engine::Vec2 position = ClampToOpenSides(itemPos + offset);
    item->SetViewPosition(position);
    MainModel::Instance().Selection->SetLocalPosition(position);
}

// One cell towards a neighbour that the item can swap with; nothing towards any other, or off the board.
engine::Vec2 TouchInputState::ClampToOpenSides(engine::Vec2 position) const
{
    const auto reach = [this](int dx, int dy) {
        return CanSwap(context, {item->X + dx, item->Y + dy}) ? Constants::ItemSize : 0.0f;
    };
    // The next row lies lower in space, so it sets the lower y bound. With only the right
    // neighbour open, x may grow by ItemSize and y stays fixed.
    return glm::clamp(position, itemPos - engine::Vec2{reach(-1, 0), reach(0, 1)},
                      itemPos + engine::Vec2{reach(1, 0), reach(0, -1)});
}

void TouchInputState::OnTouchUp(engine::Vec2, bool)
{
    // Set before anything below can replace this state, or Destroy would take the release for a
    // missing one and send the item back.
    touchUpReceived = true;
    UpdateSelectionOnRelease();

    // Taken from the item's clamped position, not the finger's, and before the next state can move
    // the item. A drag towards a closed side therefore yields no target.
    const Point target = GetMoveTarget(item->Point(), item->ViewPosition() - itemPos);
    item->Enter<ItemDragCompletedState>();
    if (target.IsValid && CanSwap(context, item->Point()) && CanSwap(context, target))
        return TryToSwap(controller, *item, context, target, OnSwap);

    item->Enter<ItemDragReturnState>();
    if (target.IsValid && IsFreeSwapPending(context, OnSwap))
        return ReportFailedFreeSwap(context, OnSwap);
    // The successors keep the callback, so after a mere tap a pending free swap can still be
    // tried.
    controller.ResetAllInputStates(context, [this](int finger) -> InputState& {
        return context.Make<IdleInputState>(controller, finger, context, OnSwap);
    });
}

// Only a tap on a newly selected item leaves it selected.
void TouchInputState::UpdateSelectionOnRelease()
{
    engine::SceneObject& marker = *MainModel::Instance().Selection;
    const bool wasShown = marker.IsActiveSelf();
    const bool staysSelected = !wasSelected && !hasMoved;
    marker.SetActive(staysSelected);
    // A second tap on the selected item, or a drag, clears the selection. The marker is warmed up
    // only if it was hidden, so a visible one does not jump.
    if (!staysSelected)
        context.ResetSelection(item->X, item->Y);
    else if (!wasShown)
        WarmUpMarker(marker, MarkerWarmUpTime);
}

void TouchInputState::Destroy()
{
    // Nothing to undo after a proper release, when no item was grabbed, or when the selection is
    // already gone.
    if (touchUpReceived || !item || !context.Selection.IsValid)
        return;
    DebugExt::LogWarning("Destroying without a touch up event", DebugErrorCode::NoTouchUp);
    item->Enter<ItemDragReturnState>();
    ReportFailedFreeSwap(context, OnSwap);
}

ResetFingerInputState::ResetFingerInputState(InputController& controller, int fingerId, GameContext& context,
                                             InputState& next)
    : InputState(controller, fingerId)
    , context(context)
    , nextState(next)
{
}

// The idle state made here has no callback, so it reports no free swaps.
ResetFingerInputState::ResetFingerInputState(InputController& controller, int fingerId, GameContext& context)
    : ResetFingerInputState(controller, fingerId, context, context.Make<IdleInputState>(controller, fingerId, context))
{
}

void ResetFingerInputState::Update(float)
{
    // Waiting for the lift as well keeps a finger that is still down from starting a new action
    // midway through its touch.
    if (IsStillTouching() || context.IsAnythingInProgress())
        return;
    controller.SetInputState(nextState);
}

} // namespace thicket
