/*
 * Spins its object at a steady rate and colours the sprite by whether the peer lies ahead. An
 * update turns the object first and measures afterwards, so the log and the colour belong to the
 * new rotation.
 */
#include "effects/extras/DirectionalFlightDebug.h"

#include "common/DebugExt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

#include <cmath>

#include <fmt/format.h>

namespace thicket {

REGISTER_COMPONENT(DirectionalFlightDebug);

namespace {

constexpr float DegreesPerSecond = 90;
constexpr float MinFacingAngle = -5, MaxFacingAngle = 15;
constexpr float NoDistance = 1e-15f;
constexpr engine::Color Green{0, 1, 0, 1}, Red{1, 0, 0, 1};

} // namespace

void DirectionalFlightDebug::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Sprite);
    READ_FIELD(fields, Peer);
}

void DirectionalFlightDebug::Update(float deltaTime)
{
    rotation += DegreesPerSecond * deltaTime;
    Object().SetWorldRotation(rotation);
    // The object's front is its up axis, a quarter turn on from its rotation.
    const float heading = rotation + 90;
    const engine::Vec2 up = engine::Direction(heading);
    DebugExt::Log(fmt::format("({:.2f}, {:.2f})", up.x, up.y));

    const engine::Vec2 way = Peer->WorldPosition() - Object().WorldPosition();
    const bool hasDirection = std::hypot(way.x, way.y) >= NoDistance;
    // Folds the difference into -180 to 180: a peer at 0 with a heading of 350 gives 10, not -350,
    // and shows green. Objects in the same place count as facing.
    const float angle = hasDirection ? std::remainder(engine::AngleOf(way) - heading, 360.0f) : 0;
    DebugExt::Log(fmt::format("{}", angle));
    Sprite->Color = MinFacingAngle < angle && angle < MaxFacingAngle ? Green : Red;
}

} // namespace thicket
