#include "items/states/ItemFrozenToIdleState.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "common/DebugExt.h"
#include "items/ItemController.h"
#include "items/states/IdleStates.h"
#include "items/states/ItemConsumingState.h"

#include <algorithm>

namespace thicket {

std::vector<ItemFrozenToIdleState::Group>& ItemFrozenToIdleState::SetPool()
{
    constexpr std::size_t InitialSets = 8;
    static std::vector<Group> pool(InitialSets);
    return pool;
}

ItemFrozenToIdleState::ItemFrozenToIdleState(ItemController& controller, bool byMagic, bool /*currency*/, int /*coins*/,
                                             float delayTime)
    : ItemTokenState(controller)
    , byMagic(byMagic)
    , delayTime(delayTime)
{
    if (controller.IsTriggered)
        DebugExt::LogError("Triggered item cannot idle, even when frozen",
                           DebugErrorCode::ItemFrozenToIdleStateTriggerIdle);
    // Take over the storage of an earlier group.
    if (!SetPool().empty()) {
        unfreezeGroup = std::move(SetPool().back());
        SetPool().pop_back();
    }
}

void ItemFrozenToIdleState::Initialize()
{
    ItemTokenState::Initialize();
    CellSet visited;
    BuildUnfreezeGroup(controller.X, controller.Y, visited);
}

// Walks through all connected items of the colour, frozen or not, and links those that are thawing like this one.
void ItemFrozenToIdleState::BuildUnfreezeGroup(int x, int y, CellSet& visited)
{
    const ItemController* item = IsInsideBoard(x, y) ? controller.Grid.Item(x, y) : nullptr;
    if (!item || item->GroupId() != controller.GroupId() || visited.Contains(x, y))
        return;
    visited.Add({x, y});
    if (ItemFrozenToIdleState* other = item->FrozenState(); other && other->byMagic == byMagic) {
        Join(*other);
        other->Join(*this);
    }
    BuildUnfreezeGroup(x - 1, y, visited);
    BuildUnfreezeGroup(x + 1, y, visited);
    BuildUnfreezeGroup(x, y - 1, visited);
    BuildUnfreezeGroup(x, y + 1, visited);
}

void ItemFrozenToIdleState::Join(ItemFrozenToIdleState& other)
{
    if (std::ranges::find(unfreezeGroup, &other) == unfreezeGroup.end())
        unfreezeGroup.push_back(&other);
}

bool ItemFrozenToIdleState::IsGroupReady() const
{
    return std::ranges::all_of(unfreezeGroup, &ItemFrozenToIdleState::isUnfreezeReady);
}

void ItemFrozenToIdleState::Update(float deltaTime)
{
    if (!isUnfreezeReady) {
        delayTime -= deltaTime;
        if (delayTime > 0)
            return;
        isUnfreezeReady = true;
    }
    if (!IsGroupReady())
        return;
    // Those that were waiting for this item may have had their turn in this frame already.
    for (ItemFrozenToIdleState* other : unfreezeGroup) {
        if (other != this && other->controller.FrozenState() == other && other->IsGroupReady())
            other->Unfreeze();
    }
    Unfreeze();
}

void ItemFrozenToIdleState::Unfreeze()
{
    GameContext& context = controller.Context;
    // An effect has hit the cell's props itself.
    if (!byMagic) {
        ItemConsumingState::ConsumeByMatching(context, controller.X, controller.Y, false);
        ItemConsumingState::ConsumeByAny(0, context, controller.X, controller.Y);
    }
    isBusy = false;
    if (context.Grid.CheckNeighbors(controller.X, controller.Y, controller.GroupId(), true, true)) {
        ++context.Grid.WorldVersion;
        context.SetActionsInProgress(true);
    }
    controller.IsJustUnfrozen = true;
    context.SetJustUnfrozenBusy();
    controller.Enter<ItemIdleState>();
}

void ItemFrozenToIdleState::Destroy()
{
    ItemTokenState::Destroy();
    // Nobody waits for an item that something else has taken over.
    isUnfreezeReady = true;
    unfreezeGroup.clear();
    SetPool().push_back(std::move(unfreezeGroup));
}

} // namespace thicket
