#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Ties its object to its parent's origin by a damped spring, so that a push makes it wobble and settle.
class Body : public Component {
public:
    // A force acts for one fixed time step.
    void AddForce(Vec2 force);
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value);
    void SetAngularVelocity(float degreesPerSecond);

    void Read(Fields& fields) override;
    void Update(float deltaTime) override;

private:
    float mass = 1, frequency = 3, damping = 0.3f, reach = 1, twist = 0;
    Vec2 velocity{0};
    float angularVelocity = 0;
    bool isAsleep = true;
};

} // namespace engine
