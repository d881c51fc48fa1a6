#pragma once

#include "items/ItemState.h"

namespace thicket {

// An item at rest in its cell. A drop-down item that comes to rest at the end of its way is collected from here.
class ItemIdleState : public ItemState {
public:
    explicit ItemIdleState(ItemController& controller);
    void PostInitialize() override;
    void Update(float deltaTime) override;
    bool IsBusy() const override { return false; }
    bool IsSerializable() const override { return true; }
    ItemStateKind Kind() const override { return ItemStateKind::Idle; }

private:
    bool CanBeCollected();

    bool isFrozen = false;
};

// One of two swapped specials, waiting for the next match pass to set it off.
class ItemDoubleEffectWaitState final : public ItemIdleState {
public:
    using ItemIdleState::ItemIdleState;
    void Initialize() override;
    void PostInitialize() override;
    void Destroy() override;
    bool IsSerializable() const override { return false; }
    bool IsForcedMatch() const override { return true; }
};

// An item reserved by an effect, which moves it on when it is done with it.
class ItemCapturedState final : public ItemTokenState {
public:
    ItemCapturedState(ItemController& controller, const void* capturedBy)
        : ItemTokenState(controller)
        , capturedBy(capturedBy)
    {
    }
    const void* CapturedBy() const { return capturedBy; }
    bool IsSerializable() const override { return false; }
    ItemStateKind Kind() const override { return ItemStateKind::Captured; }

private:
    const void* capturedBy;
};

} // namespace thicket
