#pragma once

#include "items/ItemState.h"

namespace thicket {

// An item under a finger, which moves its view.
class ItemDragState final : public ItemTokenState {
public:
    using ItemTokenState::ItemTokenState;
};

// An item just let go of: the board stays busy, but the item itself may be swapped.
class ItemDragCompletedState final : public ItemTokenState {
public:
    using ItemTokenState::ItemTokenState;
    void PostInitialize() override;
    bool IsBusy() const override { return false; }
};

// An item sliding home after a drag that made no swap.
class ItemDragReturnState final : public ItemTokenState {
public:
    using ItemTokenState::ItemTokenState;
    void PostInitialize() override;
    void Update(float deltaTime) override;
};

} // namespace thicket
