/*
 * Runs a prop as a small state machine: it fades in, rests in idle, and leaves idle to burst or to
 * play a blocked animation. The controller forwards updates and hits to its current state, and
 * each state's constructor does the work of entering it. States that need frames link the
 * controller to the grid's update list, and it must be unlinked again before another state links
 * it. Cleanup ends the cycle by handing the view back to its pool.
 */
#include "effects/props/DynamicPropController.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "common/TypeName.h"
#include "effects/props/DynamicPropView.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "shell/MainModel.h"

#include <stdexcept>
#include <utility>

namespace thicket {

// The defaults ignore every event, so a state reacts only to what it overrides. A prop that is
// already bursting therefore takes no notice of further hits. The view must have both a sprite and
// an animator, as the constructor uses them unchecked.
class DynamicPropController::State {
public:
    State(DynamicPropController& controller, const std::string& animation)
        : controller(controller)
        , color(controller.View->MainSprite->Color)
    {
        controller.View->SpriteAnimator->Play(animation);
    }
    virtual ~State() = default;

    virtual void Update(float) {}
    virtual void Explode() {}
    virtual void Block() {}

protected:
    template <class Next>
    void SwitchTo()
    {
        // Next's constructor, with its animation, sound and linking, runs before the pointer
        // changes. Nothing here deletes the old state, whose method is still running.
        controller.state = &controller.Context.Make<Next>(controller);
    }

    DynamicPropController& controller;
    // A reference into the view's sprite, so assigning to it recolours the picture directly. It
    // must not be used once Cleanup has given the view away.
    engine::Color& color;
};

// The cell is free at once; the picture stays while it bursts.
class DynamicPropController::ExplodeState final : public State {
public:
    explicit ExplodeState(DynamicPropController& controller)
        : State(controller, controller.Style().AnimationExplode)
    {
        controller.LinkToUpdates();
        controller.LeaveCell();
        controller.Context.Pools().PlaySound(controller.Style().SoundExplode);
    }

    void Update(float deltaTime) override
    {
        explodeDelay -= deltaTime;
        // Also unlinks the controller and clears its state, so this must stay the last step.
        if (explodeDelay <= 0)
            controller.Cleanup();
    }

private:
    static constexpr float ExplodeDelay = 2;

    float explodeDelay = ExplodeDelay;
};

class DynamicPropController::BlockState final : public State {
public:
    explicit BlockState(DynamicPropController& controller)
        : State(controller, controller.Style().AnimationBlock)
    {
        controller.LinkToUpdates();
        controller.Context.Pools().PlaySound(controller.Style().SoundBlock);
    }

    // Defined below IdleState, because switching to that state needs its full definition, while
    // IdleState itself needs this class.
    void Update(float) override;
};

class DynamicPropController::IdleState final : public State {
public:
    explicit IdleState(DynamicPropController& controller)
        : State(controller, controller.Style().AnimationIdle)
    {
        color = controller.Style().Color;
    }

    void Explode() override { SwitchTo<ExplodeState>(); }
    void Block() override { SwitchTo<BlockState>(); }
};

// The blocked state ends on its first update. Idle needs no frames, so the controller leaves the
// update list before the switch.
void DynamicPropController::BlockState::Update(float)
{
    controller.UnlinkFromUpdates();
    SwitchTo<IdleState>();
}

class DynamicPropController::RespawnState final : public State {
public:
    explicit RespawnState(DynamicPropController& controller)
        : State(controller, controller.Style().AnimationIdle)
        , targetColor(controller.Style().Color)
    {
        controller.View->SceneObject.SetLocalScale(controller.Style().Scale);
        color = targetColor.WithAlpha(0);
        controller.LinkToUpdates();
    }

    void Update(float deltaTime) override
    {
        respawnTime -= deltaTime;
        // The ratio runs from 1 down to 0, so the blend starts transparent and ends at the target.
        // For an opaque target, a quarter of the time left gives an alpha of 0.75.
        color = engine::Lerp(targetColor, targetColor.WithAlpha(0), respawnTime / Constants::PropRespawnTime);
        if (respawnTime <= 0)
            EndFadeIn<IdleState>();
    }

    void Explode() override { EndFadeIn<ExplodeState>(); }
    void Block() override { EndFadeIn<BlockState>(); }

private:
    // A hit can cut the fade short, and the last step can pass zero, so the exact colour is set
    // here. Unlinking comes first because the burst and blocked states link the controller again.
    template <class Next>
    void EndFadeIn()
    {
        controller.UnlinkFromUpdates();
        color = targetColor;
        SwitchTo<Next>();
    }

    engine::Color targetColor;
    float respawnTime = Constants::PropRespawnTime;
};

DynamicPropController::DynamicPropController(int x, int y, thicket::PropType propType, GameContext& context)
    : PropType(propType)
    , Context(context)
    , X(x)
    , Y(y)
{
    throw std::logic_error("Creating a dynamic prop is not implemented");
}

DynamicPropController::DynamicPropController(int x, int y, thicket::PropType propType, GameContext& context,
                                             DynamicPropView& view)
    : PropType(propType)
    , Context(context)
    , View(&view)
    , X(x)
    , Y(y)
{
    view.SceneObject.SetLocalPosition(GridModel::WorldPos(x, y));
    view.SceneObject.SetActive(true);
    // Comes last because the state's constructor already uses the view, the style and the update
    // list through this controller.
    state = &context.Make<RespawnState>(*this);
}

void DynamicPropController::Update(float deltaTime)
{
    if (state)
        state->Update(deltaTime);
}

void DynamicPropController::Explode()
{
    if (state)
        state->Explode();
}

void DynamicPropController::Block()
{
    if (state)
        state->Block();
}

void DynamicPropController::Cleanup()
{
    if (View) {
        View->SceneObject.SetActive(false);
        // The exchange clears View, so a second call cannot push the same view twice.
        MainModel::Instance().DynamicPropPool.Push(std::exchange(View, nullptr));
    }
    LeaveCell();
    UnlinkFromUpdates();
    state = nullptr;
}

std::string DynamicPropController::DescribeLeftover() const
{
    return "DynamicPropController in update list, in state: " + (state ? TypeNameOf(*state) : std::string());
}

const GameStyleItem& DynamicPropController::Style() const
{
    return Context.MapPropStyles().at(PropType);
}

void DynamicPropController::LinkToUpdates()
{
    Context.Grid.UpdateList.AddLast(*this);
}

void DynamicPropController::UnlinkFromUpdates()
{
    Context.Grid.UpdateList.Remove(*this);
}

void DynamicPropController::LeaveCell()
{
    // A burst leaves the cell at once, and Cleanup calls this again when the burst ends. By then
    // another prop may fill the cell, and the comparison keeps it there.
    if (DynamicPropController*& slot = Context.Grid.DynamicProps[CellIndex(X, Y)]; slot == this)
        slot = nullptr;
}

} // namespace thicket
