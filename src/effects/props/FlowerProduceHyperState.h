#pragma once

#include "effects/WobblingProjectile.h"
#include "effects/props/StaticPropStates.h"

#include <optional>

namespace thicket {

class ItemController;

// A flower that has come into full bloom sends a projectile to a plain item, which becomes a colour bomb.
class FlowerProduceHyperState final : public BusyPropState {
public:
    explicit FlowerProduceHyperState(StaticPropController& controller);

    void Update(float deltaTime) override;
    void Destroy() override;

private:
    static constexpr float Velocity = 8;

    ItemController* selectedItem;
    std::optional<WobblingProjectile> projectile;
    bool isFinalDelay = false;
    float finalDelay = 0.5f;
};

} // namespace thicket
