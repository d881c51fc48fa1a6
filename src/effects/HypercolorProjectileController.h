#pragma once

#include "board/IUpdateItem.h"
#include "effects/EffectImplementation.h"
#include "effects/WobblingProjectile.h"

namespace thicket {

// One shot of a colour bomb. It flies to a reserved item, plants a special in it if the bomb was combined with one,
// and destroys it. Its bomb advances it; it is never on the update list.
class HypercolorProjectileController final : public IUpdateItem {
public:
    HypercolorProjectileController(EffectType effectType, Point sourcePoint, GameContext& context, ItemController& item,
                                   EffectImplementation::BarrierSet& barrierBuffer, bool currency);

    void Update(float deltaTime) override;
    void Cleanup() override;

    // Makes the next planted line a vertical one, so that a tutorial replays alike.
    static void ResetLineActivation();

    bool IsReady = false;

private:
    static constexpr float Velocity = 8;
    static constexpr float FinalDelayTime = 0.5f;

    void Land();
    EffectType NextPlantedEffect() const;

    EffectType effectType;
    GameContext& context;
    ItemController& item;
    EffectImplementation::BarrierSet& barrierBuffer;
    bool currency;
    WobblingProjectile projectile;
    bool isFinalDelay = false;
    float finalDelay = FinalDelayTime;
};

} // namespace thicket
