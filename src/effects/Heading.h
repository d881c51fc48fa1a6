#pragma once

#include "engine/Math.h"
#include "engine/scene/SceneObject.h"

namespace thicket {

// Things that fly are drawn pointing up. This turns one toward the way it moves, by `share` of the angle between;
// a movement too short to have a direction leaves it as it is.
inline void TurnToward(engine::SceneObject& flyer, engine::Vec2 movement, float share = 1)
{
    if (engine::Normalized(movement) != engine::Vec2{0})
        flyer.SetLocalRotation(engine::LerpAngle(flyer.LocalRotation(), engine::AngleOf(movement) - 90, share));
}

// How far the flyer would have to turn to face that way, from -180 to 180 degrees; 0 for no direction.
inline float AngleToFace(const engine::SceneObject& flyer, engine::Vec2 way)
{
    if (engine::Normalized(way) == engine::Vec2{0})
        return 0;
    return std::remainder(engine::AngleOf(way) - 90 - flyer.LocalRotation(), 360.0f);
}

} // namespace thicket
