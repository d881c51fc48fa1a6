#pragma once

#include "engine/Math.h"

namespace thicket {
class ItemView;
class IUnmanagedPoolItem;
} // namespace thicket

namespace thicket::bottles {

class BottleController;
class IFieldModel;

// The flight of one poured unit. A carrier takes it along a half circle, or straight to a bottle that stands too
// nearly above or below for one.
class TransferViewController {
public:
    static constexpr float TotalTransferTime = 10;

    enum class State {
        None = 0,
        Respawn = 1,          // about to take off
        FlyingVertical = 2,   // on the half circle
        FlyingHorizontal = 3, // in a straight line
    };

    TransferViewController(ItemView& view, BottleController& fromBottle, int fromSlot, BottleController& toBottle,
                           int toSlot, const IFieldModel& fieldModel);

    void BeginTransfer();
    void Update(float deltaTime);
    bool IsComplete() const { return isComplete; }
    // Sets the unit down in its new slot.
    void EndTransfer();
    // Frees both bottles and the carrier, wherever the unit is.
    void Destroy();

private:
    void TakeOff();
    void PlanHalfCircle();
    void Fly(float deltaTime);

    ItemView& view;
    BottleController& fromBottle;
    int fromSlot;
    BottleController& toBottle;
    int toSlot;
    const IFieldModel& fieldModel;
    bool isComplete = false;
    bool transferEnded = false;
    State state = State::Respawn;
    engine::Vec2 fromPos{}, toPos{};
    float flyTime = 0;
    engine::Vec2 center{};
    float radius = 0;
    float thetaFrom = 0, thetaTo = 0; // radians
    IUnmanagedPoolItem* carrierController = nullptr;
};

} // namespace thicket::bottles
