#pragma once

#include "items/ItemState.h"

namespace thicket {

// A nine-cell special between its two explosions: it falls as far as it can, trembles for a second and goes off again.
class ItemTriggerIdleState final : public ItemState {
public:
    ItemTriggerIdleState(ItemController& controller, bool fellDown, bool matched);
    void Initialize() override;
    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    bool IsBusy() const override { return true; }
    bool IsBusyForMatching() const override { return !isReadyForMatching; }
    bool IsConsuming() const override { return true; }
    bool IsSerializable() const override { return false; }
    bool CanFallWhenBusy() const override { return true; }
    ItemStateKind Kind() const override { return ItemStateKind::Triggered; }
    bool FellIntoFreeze() const { return fellIntoFreeze; }

private:
    bool CanFallDown() const;
    void Explode();

    bool fellDown;
    bool matched;
    float triggerDelay;
    float unrestTimer = 0;
    bool isReadyForMatching = false;
    bool fellIntoFreeze = false;
};

} // namespace thicket
