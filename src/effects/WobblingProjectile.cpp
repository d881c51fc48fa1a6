/*
 * Moves a pooled visual along a straight line and adds a sideways figure that vanishes at both
 * ends.
 */
#include "effects/WobblingProjectile.h"

#include "board/PoolContainer.h"
#include "effects/Heading.h"

#include <utility>

namespace thicket {

namespace {

constexpr float LandingDistance = 0.001f;

} // namespace

WobblingProjectile::WobblingProjectile(PoolContainer& pools, engine::Vec2 from, engine::Vec2 to, float velocity,
                                       float wobble)
    : pool(*pools.MapMagicPools.at(EffectType::HyperColorProjectile))
    , projectileSystem(&pool.GetOrCreateUnmanaged())
    , position(from)
    , targetPosition(to)
    , distance(glm::distance(from, to))
    , velocity(velocity)
    , wobble(wobble)
{
    projectileSystem->Activate(position);
}

bool WobblingProjectile::Fly(float deltaTime)
{
    timeElapsed += deltaTime;
    // A target at the starting point counts as fully travelled, which avoids a division by zero.
    const float progress = distance > 0 ? engine::Clamp01(timeElapsed * velocity / distance) : 1;
    position = engine::MoveTowards(position, targetPosition, velocity * deltaTime);

    // At a progress of 0.125 this is about (1, 0.71), so a wobble of 0.5 shifts the visual by
    // (0.5, 0.35).
    const engine::Vec2 figureOfEight{std::sin(4 * engine::Pi * progress), std::sin(2 * engine::Pi * progress)};
    const engine::Vec2 shownAt = position + wobble * figureOfEight;
    engine::SceneObject& visual = projectileSystem->Transform();
    // Must come before the move, since the direction is taken from the old position to the new
    // one.
    TurnToward(visual, shownAt - visual.LocalPosition());
    visual.SetLocalPosition(shownAt);
    return glm::distance(shownAt, targetPosition) < LandingDistance;
}

void WobblingProjectile::Release()
{
    if (projectileSystem)
        pool.Release(*std::exchange(projectileSystem, nullptr));
}

} // namespace thicket
