#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace thicket {

class PoolContainer;

// Sits beside a booster's animator and describes its strike.
class BoosterEffectContainer final : public engine::Component {
public:
    void Read(engine::Fields& fields) override;

    // Stops and clears the strike's bursts.
    void StopAll() const;

    std::vector<engine::ParticleSystem*> ParticleSystemImpact;
    std::vector<int> ParticleSystemEmitCount; // one count for each system
    std::string SoundImpact;
    float EffectTime = 0;           // how far into the "Strike" state the booster acts, from 0 to 1
    PoolContainer* Pools = nullptr; // set while the booster runs
};

// Fires the container's bursts and sound when its state reaches the moment of the strike.
class AnimatedEffectImpactBehavior final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateUpdate(engine::Animator& animator, float normalizedTime) override;

private:
    const BoosterEffectContainer* container = nullptr;
    bool strikeEmitted = false;
};

// Stops, clears or starts the particle systems under the animator's child "Animation Root" when its state begins.
class AnimatedEffectResetBehavior final : public engine::StateBehaviour {
public:
    void Read(engine::Fields& fields) override;
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateUpdate(engine::Animator& animator, float normalizedTime) override;

    bool Clear = false;
    bool Stop = false;
    bool Play = false;

private:
    bool playing = false;
};

} // namespace thicket
