#pragma once

#include "engine/Math.h"

namespace thicket {

class IUnmanagedPool;
class IUnmanagedPoolItem;
class PoolContainer;

// The spark that colour bombs, flowers and the victory sequence send to an item. It follows a figure of eight around
// the straight line, which closes at both ends, so it lands exactly on its target.
class WobblingProjectile {
public:
    static constexpr float WideWobble = 0.5f;
    static constexpr float NarrowWobble = 0.1f;

    // Takes a projectile from the pools and shows it at `from`. The launch sound is left to the owner.
    WobblingProjectile(PoolContainer& pools, engine::Vec2 from, engine::Vec2 to, float velocity,
                       float wobble = WideWobble);
    WobblingProjectile(const WobblingProjectile&) = delete;
    WobblingProjectile& operator=(const WobblingProjectile&) = delete;

    // One frame of flight; true when it has landed.
    bool Fly(float deltaTime);

    // Gives the visual back to the pool that it came from. Further calls do nothing.
    void Release();

private:
    IUnmanagedPool& pool;
    IUnmanagedPoolItem* projectileSystem;
    engine::Vec2 position;
    engine::Vec2 targetPosition;
    float distance;
    float velocity;
    float wobble;
    float timeElapsed = 0;
};

} // namespace thicket
