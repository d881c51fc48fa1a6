/*
 * Slides items between neighbouring cells and decides whether the move stands. In a pair swap each
 * item has its own state, linked to the other's, and the later arrival settles the matter for
 * both; a move into an empty cell is settled alone. To decide, the grid is exchanged first and
 * tested in its new layout, then exchanged back if nothing justifies the swap, and a return state
 * slides the views home. The move count and the free swap flags live in the shared GameContext,
 * and the flags are cleared last because the steps before read them.
 */
#include "items/states/SwapStates.h"

#include "board/CascadeTracker.h"
#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/TutorialContext.h"
#include "board/style/GameStyleItem.h"
#include "data/GameData.h"
#include "effects/props/DynamicPropController.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "items/states/DestroyStates.h"
#include "items/states/IdleStates.h"
#include "shell/MainModel.h"

namespace thicket {
namespace {

// An item moved into an empty cell in vain lingers there before it slides back.
constexpr float NullSwapReturnDelay = 0.25f;

// Runs as the slide begins, before the outcome is known, so a swap that is later refused has also
// begun a cascade and played the forward sound.
void AnnounceSwap(GameContext& context)
{
    context.CascadeTracker.BeginCascade(false);
    context.Pools().PlaySound(context.GameStyle().MoveForwardSound);
}

void DropSelection(GameContext& context)
{
    MainModel::Instance().Selection->SetActive(false);
    context.Selection = Point::Invalid;
}

// Both callers do this before they ask IsRefused, so a refused swap blocks the props on its two
// cells as well.
void BlockDynamicProps(GridModel& grid, Point from, Point to)
{
    for (const Point cell : {from, to}) {
        if (DynamicPropController* prop = grid.DynamicProps[CellIndex(cell)])
            prop->Block();
    }
}

bool IsRefused(const GameContext& context, Point from, Point to)
{
    return (context.IsSwapLimited && context.CurrentGame().SwapLimit <= 0) || context.Grid.ItemSwapLocked
        || !context.TutorialContext.IsTutorialSwapAllowed(from.X, from.Y, to.X, to.Y);
}

// The free swap ends with the swap that it was used for. A refused swap leaves it pending while the booster is still
// being aimed, so that the player may try again; once the booster has been used on the swap, nothing is left to aim.
void EndFreeSwap(GameContext& context, bool isRefused)
{
    if (isRefused && !context.IsForcedFreeSwapUsed)
        return;
    context.IsForcedFreeSwap = false;
    context.IsForcedFreeSwapUsed = false;
}

// Takes -1 to spend a move and 1 to give it back. Both calls must see the same IsForcedFreeSwap,
// or a move would be refunded that was never spent.
void AddMoves(GameContext& context, int moves)
{
    if (context.IsSwapLimited && !context.IsForcedFreeSwap)
        context.CurrentGame().SwapLimit += moves;
}

// Exchanges what stands in two cells, either of which may be empty, and marks what moved.
void Exchange(GridModel& grid, Point a, Point b, bool isSwapped)
{
    // Both cells are read before either is written, or the first item would be lost. A second call
    // with the same cells restores the layout, and passing false then clears the marks.
    ItemController* const first = grid.Item(a);
    ItemController* const second = grid.Item(b);
    grid.SetItem(a, second);
    grid.SetItem(b, first);
    for (ItemController* item : {first, second}) {
        if (item)
            item->IsSwapped = isSwapped;
    }
}

void RequestMatchPass(GameContext& context)
{
    ++context.Grid.WorldVersion;
    context.SetActionsInProgress(true);
}

// Tests the item at the cell it holds now, so the grid must already be exchanged.
bool MakesRun(const ItemController& item)
{
    return item.Grid.CheckNeighbors(item.X, item.Y, item.GroupId(), true, true);
}

// A HyperColor needs no run if its partner behaves as an ordinary item. The test looks only at
// `item`'s effect, so CompleteSwap asks it both ways round.
bool MakesMatch(const ItemController& item, const ItemController& partner)
{
    return MakesRun(item) || (item.Effect() == EffectType::HyperColor && partner.Behavior() == ItemBehavior::Default);
}

// Only the dragged item is marked as the original, which makes the return sound play once for the
// pair.
void SendBack(ItemController& dragged, ItemController& partner)
{
    dragged.Enter<ItemSwapReturnState>(true, 0.0f);
    partner.Enter<ItemSwapReturnState>(false, 0.0f);
}

// Moves one item of a swap that made a match on to whatever it does next.
void Accept(ItemController& item, ItemController& partner, bool areBothSpecial)
{
    item.ClearPredefined();
    partner.ClearPredefined();
    // True for the special whose effect ChargeBomb merged into the bomb. It goes idle while the
    // bomb acts for both.
    const bool isAbsorbed = areBothSpecial && item.SwappedWithHyperColor;
    if (!isAbsorbed && item.HasHyperColorEffect()) {
        item.Enter<ItemPreHypercolorState>(partner.GroupId(), item.Point(), false, true, true);
        item.Context.ResetHint();
    } else if (!isAbsorbed && areBothSpecial) {
        item.Enter<ItemDoubleEffectWaitState>();
    } else {
        item.Enter<ItemIdleState>();
    }
}

} // namespace

// Both states receive the pair's cell from before the exchange as their target. They are linked
// only once both exist, and this must happen before either is updated, since Update reads the
// partner's state.
void ItemSwapState::BeginSwap(ItemController& item, ItemController& pair)
{
    ItemSwapState& dragged = item.Enter<ItemSwapState>(pair, true, pair.Point());
    ItemSwapState& partner = pair.Enter<ItemSwapState>(item, false, pair.Point());
    dragged.pairState = &partner;
    partner.pairState = &dragged;
    AnnounceSwap(item.Context);
}

ItemSwapState::ItemSwapState(ItemController& controller, ItemController& pair, bool isOriginal, Point swapTarget)
    : ItemTokenState(controller)
    , pair(pair)
    , isOriginal(isOriginal)
    , swapTarget(swapTarget)
{
}

void ItemSwapState::PostInitialize()
{
    DropSelection(controller.Context);
}

void ItemSwapState::Update(float deltaTime)
{
    if (movementComplete)
        return;
    movementComplete = controller.MoveTo(deltaTime, pair.CellCenter(), Constants::ItemMoveVelocity);
    // The first to arrive finds its partner still moving and waits; the second settles the swap.
    // Either may be second, so the arguments are sorted to put the dragged item first.
    if (movementComplete && pairState->movementComplete)
        CompleteSwap(isOriginal ? controller : pair, isOriginal ? pair : controller);
}

void ItemSwapState::CompleteSwap(ItemController& dragged, ItemController& partner)
{
    // Held in a local, like the two cells, because the steps that follow Enter run when another
    // state has taken this one's place.
    GameContext& context = controller.Context;
    const Point from = dragged.Point();
    const Point to = partner.Point();
    BlockDynamicProps(context.Grid, from, to);
    if (IsRefused(context, from, to)) {
        SendBack(dragged, partner);
        return EndFreeSwap(context, true);
    }

    Exchange(context.Grid, from, to, true);
    // The move is spent before the outcome is known and refunded below if the swap fails: a limit
    // of 5 goes to 4 and back to 5.
    AddMoves(context, -1);
    isBusy = pairState->isBusy = false;

    // Both answers must be taken before AdjustPairEffects, which can replace a HyperColor or reset
    // an effect to None and so change them.
    const bool isMatch = MakesMatch(dragged, partner) || MakesMatch(partner, dragged);
    const bool areBothSpecial = dragged.Effect() != EffectType::None && partner.Effect() != EffectType::None;
    if (areBothSpecial)
        AdjustPairEffects(dragged, partner, swapTarget);

    if (isMatch) {
        Accept(dragged, partner, areBothSpecial);
        Accept(partner, dragged, areBothSpecial);
        // Cleared only after both Accept calls, since each reads the flag of its own item.
        dragged.SwappedWithHyperColor = partner.SwappedWithHyperColor = false;
        context.TutorialContext.OnSwapCompleted();
        RequestMatchPass(context);
    } else if (areBothSpecial) {
        // Two specials act on each other even where no run was made, so this swap stands and its
        // move stays spent.
        dragged.Enter<ItemDoubleEffectWaitState>();
        partner.Enter<ItemDoubleEffectWaitState>();
        context.TutorialContext.OnSwapCompleted();
    } else if (context.IsForcedFreeSwap) {
        // A forced free swap stands without a match.
        dragged.Enter<ItemIdleState>();
        partner.Enter<ItemIdleState>();
        RequestMatchPass(context);
    } else {
        Exchange(context.Grid, from, to, false);
        AddMoves(context, 1);
        SendBack(dragged, partner);
    }
    EndFreeSwap(context, false);
}

void NullItemSwapState::BeginSwap(ItemController& item, Point target)
{
    item.Enter<NullItemSwapState>(target);
    AnnounceSwap(item.Context);
}

// The starting cell is kept here because the exchange gives the item a new one, and undoing it
// needs both.
NullItemSwapState::NullItemSwapState(ItemController& controller, Point swapTarget)
    : ItemTokenState(controller)
    , originalPosition(controller.Point())
    , swapTarget(swapTarget)
{
}

void NullItemSwapState::PostInitialize()
{
    DropSelection(controller.Context);
}

void NullItemSwapState::Update(float deltaTime)
{
    if (movementComplete)
        return;
    movementComplete = controller.MoveTo(deltaTime, GridModel::WorldPos(swapTarget), Constants::ItemMoveVelocity);
    if (movementComplete)
        CompleteSwap();
}

void NullItemSwapState::CompleteSwap()
{
    GameContext& context = controller.Context;
    BlockDynamicProps(context.Grid, originalPosition, swapTarget);
    if (IsRefused(context, originalPosition, swapTarget)) {
        controller.Enter<ItemSwapReturnState>(true, NullSwapReturnDelay);
        return EndFreeSwap(context, true);
    }

    // The target is empty, so this moves the item over and leaves its old cell empty.
    Exchange(context.Grid, originalPosition, swapTarget, true);
    AddMoves(context, -1);
    isBusy = false;

    // With no partner to combine with, only a run or a forced free swap lets the move stand; a
    // HyperColor gets no exception here.
    if (MakesRun(controller) || context.IsForcedFreeSwap) {
        controller.IsNullSwapped = true;
        controller.ClearPredefined();
        controller.Enter<ItemIdleState>();
        context.TutorialContext.OnSwapCompleted();
        RequestMatchPass(context);
    } else {
        Exchange(context.Grid, originalPosition, swapTarget, false);
        AddMoves(context, 1);
        controller.Enter<ItemSwapReturnState>(true, NullSwapReturnDelay);
    }
    EndFreeSwap(context, false);
}

ItemSwapReturnState::ItemSwapReturnState(ItemController& controller, bool isOriginal, float delay)
    : ItemTokenState(controller)
    , isOriginal(isOriginal)
    , delay(delay)
{
}

// Without a delay the sound plays on entry; otherwise Update plays it when the wait ends.
void ItemSwapReturnState::PostInitialize()
{
    if (delay <= 0 && isOriginal)
        PlayBackSound();
}

void ItemSwapReturnState::Update(float deltaTime)
{
    if (delay > 0) {
        delay -= deltaTime;
        // The update that uses up the delay also starts the slide. At 0.1 s a step, a delay of
        // 0.25 falls to 0.15, 0.05 and then below zero, so the item moves on the third update.
        if (delay > 0 || !isOriginal)
            return;
        PlayBackSound();
    }
    // The grid already has the item in its old cell, so its own cell centre is the way home.
    if (controller.MoveTo(deltaTime, controller.CellCenter(), Constants::ItemReturnVelocity))
        controller.Enter<ItemIdleState>();
}

void ItemSwapReturnState::PlayBackSound() const
{
    controller.Context.Pools().PlaySound(controller.Context.GameStyle().MoveBackSound);
}

} // namespace thicket
