#pragma once

#include "data/Enums.h"
#include "effects/mana/RandomBlasts.h"
#include "engine/Forward.h"

namespace thicket {

// A golem that comes into view once enough mana of its kind has been gathered. No level has one yet, and nothing ends
// its appearance: a feature that uses it must move it on to BackAnimationState and give back its busy token.
class MonsterController {
public:
    class State {
    public:
        explicit State(MonsterController& controller)
            : controller(controller)
        {
        }
        virtual ~State() = default;

        virtual void Update(float) {}
        virtual void Activate() {}

    protected:
        MonsterController& controller;
    };

    // The monster in full view: it has used up its mana, and has three blasts to fire.
    class BackAnimationState final : public State {
    public:
        explicit BackAnimationState(MonsterController& controller);

        void IssueEffect() { blasts.IssueEffect(); }

    private:
        void WipeMana();

        RandomBlasts blasts;
    };

    // The animator's object also carries the monster's sprite renderer.
    MonsterController(engine::Animator& spriteAnimator, EffectType effectType, ManaType manaType, GameContext& context);
    MonsterController(const MonsterController&) = delete;
    MonsterController& operator=(const MonsterController&) = delete;

    void Update(float deltaTime) { state->Update(deltaTime); }
    void Activate() { state->Activate(); }

    engine::SceneObject& View;
    engine::SpriteRenderer& MainSprite;
    engine::Animator& SpriteAnimator;

private:
    class InactiveState;
    class ForwardAnimationState;

    GameContext& context;
    EffectType effectType;
    ManaType manaType;
    State* state;
};

} // namespace thicket
