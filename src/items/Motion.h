#pragma once

#include "engine/Math.h"

namespace thicket {

// Two places closer than a hundred-thousandth of a unit are the same place.
inline bool IsSamePlace(engine::Vec2 a, engine::Vec2 b)
{
    constexpr float SquaredTolerance = 9.9999994e-11f;
    return engine::SquaredLength(a - b) < SquaredTolerance;
}

// How much of a flight is done, from 0 to 1. A flight of no length is complete.
inline float FlightProgress(engine::Vec2 position, engine::Vec2 target, float fullDistance)
{
    if (fullDistance <= 0)
        return 1;
    return engine::Clamp01(1 - glm::distance(position, target) / fullDistance);
}

} // namespace thicket
