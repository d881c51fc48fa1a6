/*
 * Swings an object about its rest pose, local position (0, 0) and angle 0, with a damped spring
 * each for position and angle. Setting a velocity wakes it; Update moves it on and lets it sleep
 * once it is nearly still.
 */
#include "engine/motion/Body.h"

#include "engine/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Body);

namespace {

constexpr float LongestStep = 1.0f / 100;
constexpr float RestOffset = 0.001f, RestAngle = 0.1f;

} // namespace

void Body::AddForce(Vec2 force)
{
    const Vec2 push = force * Time::FixedDeltaTime / mass;
    SetVelocity(velocity + push);
    angularVelocity -= push.x * twist;
}

void Body::SetVelocity(Vec2 value)
{
    velocity = value;
    isAsleep = false;
}

void Body::SetAngularVelocity(float degreesPerSecond)
{
    angularVelocity = degreesPerSecond;
    isAsleep = false;
}

void Body::Read(Fields& fields)
{
    fields.Optional("Mass", mass);
    fields.Optional("Frequency", frequency);
    fields.Optional("Damping", damping);
    fields.Optional("Reach", reach);
    fields.Optional("Twist", twist);
    if (mass <= 0 || frequency <= 0)
        fields.Fail("Mass and Frequency must be above 0");
}

void Body::Update(float deltaTime)
{
    if (isAsleep || deltaTime <= 0)
        return;

    const float omega = 2 * Pi * frequency;
    // Long frames are split to keep the spring steady: 1/60 s becomes two steps of 1/120 s.
    const int steps = static_cast<int>(std::ceil(deltaTime / LongestStep));
    const float step = deltaTime / static_cast<float>(steps);
    const auto swing = [&](auto& offset, auto& speed) {
        // The damping divides rather than subtracts, so however strong it is it cannot reverse the
        // speed. The offset then moves by the new speed, not the old.
        speed = (speed - offset * (omega * omega * step)) / (1 + 2 * damping * omega * step);
        offset += speed * step;
    };
    Vec2 offset = Object().LocalPosition();
    float angle = Object().LocalRotation();
    for (int i = 0; i < steps; ++i) {
        swing(offset, velocity);
        swing(angle, angularVelocity);
    }

    // Dividing by omega turns a speed into the distance it could still swing, so a body passing
    // quickly through the middle stays awake.
    isAsleep = SquaredLength(offset) + SquaredLength(velocity / omega) < RestOffset * RestOffset
        && std::abs(angle) + std::abs(angularVelocity / omega) < RestAngle;
    if (isAsleep) {
        offset = velocity = Vec2{0};
        angle = angularVelocity = 0;
    }
    Object().SetLocalPosition(MoveTowards({0, 0}, offset, reach));
    Object().SetLocalRotation(angle);
}

} // namespace engine
