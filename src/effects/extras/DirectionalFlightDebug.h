#pragma once

#include "engine/scene/Component.h"

namespace thicket {

// A developer's probe for tuning how flyers steer: it spins, logs its angle to another object, and is green while
// it faces that object.
class DirectionalFlightDebug final : public engine::Component {
public:
    engine::SpriteRenderer* Sprite = nullptr;
    engine::SceneObject* Peer = nullptr;

    void Read(engine::Fields& fields) override;
    void Update(float deltaTime) override;

private:
    float rotation = 0;
};

} // namespace thicket
