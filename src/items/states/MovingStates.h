#pragma once

#include "common/Point.h"
#include "engine/Math.h"
#include "items/ItemState.h"

namespace thicket {

// An item on its way down. The board has already moved it to its destination cell; these states only take its view
// there, and stack falling items so that none passes through another.
class ItemMovingState : public ItemTokenState {
public:
    ItemMovingState(ItemController& controller, float velocity);
    ItemStateKind Kind() const override { return ItemStateKind::Moving; }

protected:
    const ItemController* FindObstacle() const;
    // The cell's centre, or the place one cell above the obstacle when that is higher.
    engine::Vec2 StopAbove(const ItemController* obstacle) const;
    // Speeds up and takes one step; true on arrival.
    bool FallTo(float deltaTime, engine::Vec2 destination);
    bool IsColReadyBelow() const;
    void Land();

    float velocity;
};

// A fall, straight or diagonal.
class ItemFallState final : public ItemMovingState {
public:
    ItemFallState(ItemController& controller, Point sourcePoint, bool isDiagonal, float velocity);
    void Initialize() override;
    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;

private:
    Point sourcePoint;
    bool isDiagonal;
};

// A new item taking its views and waiting, unseen, for its turn to drop in at row `startY`.
class ItemInitializeState final : public ItemTokenState {
public:
    ItemInitializeState(ItemController& controller, int startY, bool playRowSound, bool playColumnSound, float delay);
    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    int startY;
    float topY;
    bool playRowSound;
    bool playColumnSound;
    float delay;
};

// A new item dropping in from above its entry row, fading in as it comes.
class ItemRespawnState final : public ItemMovingState {
public:
    ItemRespawnState(ItemController& controller, int startY, bool playRowSound, bool playColumnSound);
    void PostInitialize() override;
    void Update(float deltaTime) override;

    const bool PlayRowSound;
    const bool PlayColumnSound;

private:
    int startY;
    float topY;
};

// An item fading out through the floor of a portal's entry cell.
class ItemPortalEnterState final : public ItemMovingState {
public:
    ItemPortalEnterState(ItemController& controller, Point portalEnter, float velocity);
    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    Point portalEnter;
    engine::Vec2 target;
    float distance;
};

// An item fading in through the ceiling of a portal's exit cell.
class ItemPortalExitState final : public ItemMovingState {
public:
    ItemPortalExitState(ItemController& controller, Point portalEnter, float velocity);
    void PostInitialize() override;
    void Update(float deltaTime) override;

    const Point PortalEnter;

private:
    engine::Vec2 UpperEdge() const;

    engine::Vec2 target;
    float distance;
};

} // namespace thicket
