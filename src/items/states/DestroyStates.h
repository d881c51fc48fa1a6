#pragma once

#include "common/Point.h"
#include "items/states/ItemConsumingState.h"

namespace thicket {

class HypercolorController;

// In all of these, `byMagic` is true when an effect or a booster destroys the item and false when a match does.
// `currency` and `coins` are only handed on.

// An item hit by an effect, waiting for the blast to reach it.
class ItemCascadeDestroyState final : public ItemRecycleState {
public:
    ItemCascadeDestroyState(ItemController& controller, float delayTime, bool byMagic, bool currency, int coins);
    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    float delayTime;
    bool byMagic;
    bool currency;
    int coins;
};

// Chooses at once how an item goes: plainly, or with its effect going off.
class ItemDestroySelectionState final : public ItemConsumingState {
public:
    ItemDestroySelectionState(ItemController& controller, bool byMagic, bool currency, int coins);
    void PostInitialize() override;

private:
    bool byMagic;
    bool currency;
    int coins;
};

// An item that has burst. It keeps its cell, unseen, while the wipe plays.
class ItemSimpleDestroyState final : public ItemConsumingState {
public:
    ItemSimpleDestroyState(ItemController& controller, float destroyDelay, bool byMagic, bool currency, int coins,
                           bool consume, bool assertNotFrozen);
    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    float destroyDelay;
    bool byMagic;
    bool currency;
    int coins;
    bool consume;
};

// A colour bomb in the frame before it fires.
class ItemPreHypercolorState final : public ItemState {
public:
    ItemPreHypercolorState(ItemController& controller, int targetGroupId, Point targetPoint, bool byMagic,
                           bool currency, bool isBusy);
    void Initialize() override;
    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    bool IsBusy() const override { return isBusy; }
    bool IsSerializable() const override { return false; }
    ItemStateKind Kind() const override { return ItemStateKind::ActiveHypercolor; }

private:
    int targetGroupId;
    Point targetPoint;
    bool byMagic;
    bool currency;
    bool isBusy;
};

// A colour bomb that has fired. Its item holds the cell until the bomb lets go of it.
class ItemDestroyHyperColorState final : public ItemRecycleState {
public:
    ItemDestroyHyperColorState(ItemController& controller, int targetGroupId, Point targetPoint, bool byMagic,
                               bool currency);
    void PostInitialize() override;
    void Update(float deltaTime) override;
    ItemStateKind Kind() const override { return ItemStateKind::ActiveHypercolor; }

private:
    int targetGroupId;
    Point targetPoint;
    bool byMagic;
    bool currency;
    const HypercolorController* hypercolorController = nullptr;
};

// A no-match item hit beside a match, or a drop-down item that has arrived.
class ItemBehaviorDestroyState final : public ItemRecycleState {
public:
    ItemBehaviorDestroyState(ItemController& controller, float destroyDelay);
    void PostInitialize() override;
    void Update(float deltaTime) override;
    // False when ice or chains saved the item.
    bool WasDestroyed() const { return wasDestroyed; }

private:
    float destroyDelay;
    bool wasDestroyed = false;
};

// The level's teardown: the item leaves at once, unseen, unheard and uncounted.
class ItemCleanupState final : public ItemRecycleState {
public:
    using ItemRecycleState::ItemRecycleState;
    void PostInitialize() override;
};

} // namespace thicket
