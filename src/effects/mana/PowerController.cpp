/*
 * Runs a power as a small state machine. Update and Activate both go to the current state, which
 * replaces controller.state itself. The idle state checks the price and hands over to the firing
 * state, which marks the grid busy, spreads its blasts over time and gives the grid back once the
 * salvo is spent.
 */
#include "effects/mana/PowerController.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "data/PlayerData.h"
#include "effects/mana/RandomBlasts.h"

namespace thicket {

class PowerController::State {
public:
    explicit State(PowerController& controller)
        : controller(controller)
    {
    }
    virtual ~State() = default;

    // Defaults that do nothing: the idle state ignores time, and the firing state ignores
    // Activate, so a salvo cannot be restarted midway.
    virtual void Update(float) {}
    virtual void Activate() {}

protected:
    PowerController& controller;
};

class PowerController::InactiveState final : public State {
public:
    using State::State;

    void Activate() override;
};

class PowerController::ApplyState final : public State {
public:
    explicit ApplyState(PowerController& controller)
        : State(controller)
        , blasts(controller.context, controller.effectType)
    {
        controller.context.Grid.Busy();
    }

    void Update(float deltaTime) override
    {
        effectTime += deltaTime;
        // A long frame catches up: 0.5 seconds fires two blasts and carries 0.1 over. Calls beyond
        // the last blast do nothing.
        while (effectTime > TimeBetweenBlasts) {
            blasts.IssueEffect();
            effectTime -= TimeBetweenBlasts;
        }
        if (blasts.IsSpent()) {
            // This state is still running when it is replaced, and the next line reads its
            // controller member, so it must outlive the swap.
            controller.state = &controller.context.Make<InactiveState>(controller);
            controller.context.Grid.Ready();
        }
    }

private:
    static constexpr float TimeBetweenBlasts = 0.2f;

    RandomBlasts blasts;
    float effectTime = 0;
};

void PowerController::InactiveState::Activate()
{
    if (controller.context.Player.Coins >= controller.cost)
        controller.state = &controller.context.Make<ApplyState>(controller);
}

PowerController::PowerController(GameContext& context, EffectType effectType, int cost)
    : context(context)
    , effectType(effectType)
    , cost(cost)
    , state(&context.Make<InactiveState>(*this))
{
}

void PowerController::Update(float deltaTime)
{
    state->Update(deltaTime);
}

void PowerController::Activate()
{
    state->Activate();
}

} // namespace thicket
