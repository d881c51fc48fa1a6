#pragma once

#include "screens/victory/PreWinState.h"

#include <array>
#include <cstddef>

namespace thicket {

// First stage of a victory: the banner and the fireworks.
class PreWinGameState final : public PreWinState {
public:
    static constexpr std::array FireworkTime{0.5f, 0.75f, 1.75f, 2.0f, 2.5f};
    static constexpr std::array ParticleSystemEmission{20, 10, 10};

    explicit PreWinGameState(GameContextPtr context);

    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    void LaunchFirework(engine::SceneObject& group) const;

    float timeRemaining = 3.25f;
    float timeElapsed = 0;
    std::size_t fireworkIndex = 0;
};

// Second stage: the board comes to rest.
class PreWinWaitAllGameState final : public SkippablePreWinState {
public:
    explicit PreWinWaitAllGameState(GameContextPtr context);

    void Update(float deltaTime) override;

private:
    bool RunOneUpdate(float deltaTime) override;

    int countFinalUpdateLoops = 0; // frames spent skipping
};

// Fourth stage: the specials on the board go off, one at a time.
class PreWinExplodeEffectsGameState final : public SkippablePreWinState {
public:
    PreWinExplodeEffectsGameState(GameContextPtr context, bool isSkippingEffects);

    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    bool RunOneUpdate(float deltaTime) override;
    bool ExplodeNextSpecial();

    float effectTime = 0;
    bool finalWait = false; // the last check found the board idle and bare
};

// Last stage: a breath before the win screen.
class PreWinDelayGameState final : public PreWinState {
public:
    PreWinDelayGameState(GameContextPtr context, bool isSkippingEffects);

    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    bool IsScoreFinal() const override { return true; }

    bool isSkippingEffects;
    float time = 0.5f;
};

} // namespace thicket
