#pragma once

#include "common/GenericState.h"

namespace thicket {

class ItemController;

// The families of item states that the rest of the board asks about.
enum class ItemStateKind {
    Other,
    Idle,
    Moving,
    PreConsume,
    Removal, // bursting, merging or becoming a special
    ActiveHypercolor,
    Triggered,
    Unfreezing,
    Captured,
};

// What an item is doing over time. States live in the level's arena: see ItemController::Enter.
class ItemState : public GenericState {
public:
    explicit ItemState(ItemController& controller)
        : controller(controller)
    {
    }

    // The item may not be swapped, matched or moved by others.
    virtual bool IsBusy() const = 0;
    virtual bool IsBusyForMatching() const { return IsBusy(); }
    // The item is being removed or used up.
    virtual bool IsConsuming() const { return false; }
    // The item is written into the saved board.
    virtual bool IsSerializable() const = 0;
    // The item counts as matched although no run goes through it.
    virtual bool IsForcedMatch() const { return false; }
    virtual bool CanFallWhenBusy() const { return false; }
    virtual void DebugDump() const {}
    virtual ItemStateKind Kind() const { return ItemStateKind::Other; }

protected:
    ItemController& controller;
};

// A newly built item, before its creator sends it onto the board.
class ItemInitialState final : public ItemState {
public:
    using ItemState::ItemState;
    bool IsBusy() const override { return false; }
    bool IsSerializable() const override { return false; }
};

// A state that keeps the board busy with an item token for as long as it lasts.
class ItemTokenState : public ItemState {
public:
    using ItemState::ItemState;
    void Initialize() override;
    void Destroy() override;
    bool IsBusy() const override { return true; }
    bool IsSerializable() const override { return true; }
};

} // namespace thicket
