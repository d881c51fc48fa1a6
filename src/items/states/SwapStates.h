#pragma once

#include "common/Point.h"
#include "items/ItemState.h"

namespace thicket {

// An item sliding into its neighbour's place. The swap is decided when the second of the two arrives.
class ItemSwapState final : public ItemTokenState {
public:
    static void BeginSwap(ItemController& item, ItemController& pair);
    // Turns the effects of two swapped specials into their combination.
    static void AdjustPairEffects(ItemController& item, ItemController& pair, Point swapTarget);

    ItemSwapState(ItemController& controller, ItemController& pair, bool isOriginal, Point swapTarget);
    void PostInitialize() override;
    void Update(float deltaTime) override;
    bool IsBusy() const override { return isBusy; }

private:
    void CompleteSwap(ItemController& dragged, ItemController& partner);

    ItemController& pair;
    bool isOriginal;
    Point swapTarget;
    ItemSwapState* pairState = nullptr;
    bool movementComplete = false;
    bool isBusy = true;
};

// An item sliding alone into an empty neighbour cell.
class NullItemSwapState final : public ItemTokenState {
public:
    static void BeginSwap(ItemController& item, Point target);

    NullItemSwapState(ItemController& controller, Point swapTarget);
    void PostInitialize() override;
    void Update(float deltaTime) override;
    bool IsBusy() const override { return isBusy; }

private:
    void CompleteSwap();

    Point originalPosition;
    Point swapTarget;
    bool movementComplete = false;
    bool isBusy = true;
};

// An item sliding home after a swap that was refused or made no match.
class ItemSwapReturnState final : public ItemTokenState {
public:
    ItemSwapReturnState(ItemController& controller, bool isOriginal, float delay);
    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    void PlayBackSound() const;

    bool isOriginal;
    float delay;
};

} // namespace thicket
