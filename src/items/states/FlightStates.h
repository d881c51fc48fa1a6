#pragma once

#include "board/IUpdateItem.h"
#include "engine/Math.h"
#include "items/states/ItemConsumingState.h"

namespace thicket {

// The states in which an item flies on after it has left its cell, driven by the board's update list.

// A matched item flying into the new special and fading on the way. Its cell is freed after a fixed delay.
class ItemMergeState final : public ItemConsumingState, public IUpdateItem {
public:
    ItemMergeState(ItemController& controller, engine::Vec2 target, ItemController* mainItemController);
    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Cleanup() override;

private:
    void FollowMainItem();

    engine::Vec2 target;
    ItemController* mainItemController;
    engine::Vec2 startPosition{};
    float delay;
    bool detached = false;
    bool moveFinished = false;
    bool mainEnteredPortal = false;
};

// An item of a board without moves, sliding down and out to make room for a new board.
class ItemDiscardState final : public ItemConsumingState, public IUpdateItem {
public:
    explicit ItemDiscardState(ItemController& controller);
    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Cleanup() override;

private:
    engine::Vec2 target;
    float fullDistance = 0;
};

} // namespace thicket
