/*
 * Runs a monster as a set of states that act on the controller's sprite and animator. It begins
 * hidden, and Activate brings it into view once the game holds enough mana of its kind; Update
 * goes to whichever state is current. The states are made through the context, and the controller
 * keeps a plain pointer that it does not delete.
 */
#include "effects/mana/MonsterController.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "data/GameData.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace thicket {

namespace {

std::string_view SoundOf(EffectType effectType)
{
    switch (effectType) {
    case EffectType::NineCells: return "Gray Golem";
    case EffectType::Horizontal: return "Red Golem";
    default: return "Blue Golem";
    }
}

} // namespace

// Making this state is what starts the appearance: the constructor shows the view, plays the
// animation and sound and marks the grid busy.
class MonsterController::ForwardAnimationState final : public State {
public:
    explicit ForwardAnimationState(MonsterController& controller)
        : State(controller)
    {
        controller.View.SetActive(true);
        // Starts fully transparent, so the sprite does not flash before the fade begins.
        controller.MainSprite.Color = engine::Color::White(0);
        controller.SpriteAnimator.SetEnabled(true);
        controller.SpriteAnimator.Play("Main");
        controller.context.Pools().PlaySound(SoundOf(controller.effectType));
        controller.context.Grid.Busy();
    }

    void Update(float deltaTime) override
    {
        // After 0.125 seconds the opacity is 0.5; from 0.25 on the clamp holds it at 1.
        controller.MainSprite.Color = engine::Color::White(engine::Clamp01(appearTime / FadeInTime));
        appearTime += deltaTime;
    }

private:
    static constexpr float FadeInTime = 0.25f;

    float appearTime = 0;
};

class MonsterController::InactiveState final : public State {
public:
    explicit InactiveState(MonsterController& controller)
        : State(controller)
    {
        controller.View.SetActive(false);
        controller.SpriteAnimator.SetEnabled(false);
    }

    // The other states keep the empty Activate, so a repeated call cannot restart the appearance.
    void Activate() override
    {
        GameContext& context = controller.context;
        if (context.CurrentGame().Mana.GetOrDefault(controller.manaType) >= Constants::MapMana.at(controller.manaType))
            controller.state = &context.Make<ForwardAnimationState>(controller);
    }
};

MonsterController::BackAnimationState::BackAnimationState(MonsterController& controller)
    : State(controller)
    , blasts(controller.context, controller.effectType)
{
    controller.MainSprite.Color = engine::Color::White();
    WipeMana();
}

void MonsterController::BackAnimationState::WipeMana()
{
    // Sets the mana to zero instead of subtracting the required amount, so a surplus is not
    // carried over.
    controller.context.CurrentGame().Mana[controller.manaType] = 0;
}

// The initial state must come last: its constructor already hides View and disables
// SpriteAnimator, which have to be bound by then. Members are initialized in the order of their
// declaration, so keep `state` at the end of the class.
MonsterController::MonsterController(engine::Animator& spriteAnimator, EffectType effectType, ManaType manaType,
                                     GameContext& context)
    : View(spriteAnimator.Object())
    , MainSprite(*View.GetComponent<engine::SpriteRenderer>())
    , SpriteAnimator(spriteAnimator)
    , context(context)
    , effectType(effectType)
    , manaType(manaType)
    , state(&context.Make<InactiveState>(*this))
{
}

} // namespace thicket
