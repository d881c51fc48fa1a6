/*
 * Carries a prop through fade-in, rest and explosion as states that hand over through the
 * controller. RespawnState paints the view and fades it in, then passes its full colour to
 * IdleState; DelayedExplodeState counts down to the controller's ExplodeNow. Busy states pair Busy
 * with Ready on the grid, and an entry in the update list must likewise be matched by one removal.
 * FinalDelayState stands apart: it works on the grid alone and schedules itself.
 */
#include "effects/props/StaticPropStates.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/style/GameStyleItem.h"
#include "common/Rnd.h"
#include "effects/props/FlowerProduceHyperState.h"
#include "effects/props/StaticPropView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <utility>

namespace thicket {

namespace {

constexpr float DimmingSpeed = 10;
// Indexed by the number of covers, so it needs an entry for each result of CountCovers: 0, 1 or 2.
constexpr std::array AlphaUnderCovers{1.0f, 0.5f, 0.25f};

// The view is reused from prop to prop, so a layer without a sprite is switched off, not left
// showing an earlier picture, and one with a sprite is switched on again.
void SetUpPicture(engine::SpriteRenderer& renderer, const engine::Sprite* sprite, float scale)
{
    renderer.SetObjectActive(sprite != nullptr);
    if (!sprite)
        return;
    renderer.Sprite = sprite;
    renderer.Object().SetLocalScale(scale);
}

} // namespace

StaticPropController::State::State(StaticPropController& controller)
    : controller(controller)
    , context(controller.context)
{
}

void BusyPropState::Initialize()
{
    context.Grid.Busy();
}

void BusyPropState::PostInitialize()
{
    controller.AddToUpdateList(false);
}

// Undoes the list entry from PostInitialize and the Busy from Initialize. A subclass that
// overrides PostInitialize must still add the prop to the update list.
void BusyPropState::Destroy()
{
    controller.RemoveFromUpdateList();
    context.Grid.Ready();
}

StaticPropController::RespawnState::RespawnState(StaticPropController& controller, float respawnTime,
                                                 std::optional<float> previousRotation, bool activateFlower)
    : BusyPropState(controller)
    , totalRespawnTime(respawnTime)
    , respawnTime(respawnTime)
    , activateFlower(activateFlower)
{
    const GameStyleItem& style = context.MapPropStyles().at(controller.PropType);
    targetColor = controller.FrameColor().value_or(style.Color);
    // A given earlier angle is kept; otherwise a random value of 0.25 gives 90. Styles without
    // random rotation stay at 0.
    if (style.RandomRotation)
        rotation = previousRotation ? *previousRotation : Rnd::Value(RndType::Aesthetic) * 360;

    const StaticPropView& view = *controller.view;
    SetUpPicture(*view.FrontSprite, style.Sprite, style.Scale);
    SetUpPicture(*view.BackSprite, style.Background, style.Scale);
    SetUpPicture(*view.OverlaySprite, style.Overlay, style.Scale);
    SetUpPicture(*view.UnderlaySprite, style.Underlay, style.Scale);
    // Full transparency is set before PostInitialize can show the object, so the prop does not
    // flash at full colour.
    SetColor(targetColor.WithAlpha(0));
}

void StaticPropController::RespawnState::PostInitialize()
{
    engine::SceneObject& object = controller.view->SceneObject;
    object.SetActive(controller.PropType != PropType::Hole);
    object.SetLocalPosition(GridModel::WorldPos(controller.X, controller.Y));
    object.SetWorldRotation(rotation);
    BusyPropState::PostInitialize();
}

void StaticPropController::RespawnState::Update(float deltaTime)
{
    respawnTime -= deltaTime;
    // The share of time left runs from 1 down to 0: with 0.1 of 0.4 seconds left it is 0.25, so
    // the alpha stands at three quarters of the target's. A total of zero never reaches the
    // division.
    if (respawnTime > 0) {
        SetColor(engine::Lerp(targetColor, targetColor.WithAlpha(0), respawnTime / totalRespawnTime));
        return;
    }
    SetColor(targetColor);
    ++context.Grid.WorldVersion;

    if (activateFlower && controller.PropType == PropType::CompletedFlower)
        controller.SetState(&context.Make<FlowerProduceHyperState>(controller));
    else if (controller.PropType == PropType::Void)
        controller.Cleanup(); // It only keeps the cell shut while a barrier's debris settles.
    else
        controller.SetState(&context.Make<IdleState>(controller, targetColor));
}

bool StaticPropController::RespawnState::IsReadyToExplode() const
{
    return HasAny(controller.PropType,
                  PropType::AnyBlock | PropType::AnyImmobilizing | PropType::AnyBarrier | PropType::AnyFlower);
}

void StaticPropController::RespawnState::SetColor(engine::Color color)
{
    const StaticPropView& view = *controller.view;
    for (engine::SpriteRenderer* renderer :
         {view.FrontSprite, view.BackSprite, view.OverlaySprite, view.UnderlaySprite})
        renderer->Color = color;
}

StaticPropController::IdleState::IdleState(StaticPropController& controller, engine::Color targetColor)
    : State(controller)
    , targetColor(targetColor)
{
}

void StaticPropController::IdleState::PostInitialize()
{
    // Covers are looked for once here; a prop that starts out bare takes no updates in this state.
    isUpdating = CountCovers() > 0;
    if (isUpdating)
        controller.AddToUpdateList(false);
}

void StaticPropController::IdleState::Update(float deltaTime)
{
    if (!isUpdating)
        return;
    const StaticPropView& view = *controller.view;
    if (const int covers = CountCovers(); covers > 0) {
        engine::Color& color =
            (HasAny(controller.PropType, PropType::AnyBlock) ? view.UnderlaySprite : view.FrontSprite)->Color;
        // Each step closes part of the gap from the present alpha: with a frame of 0.02 seconds
        // and one cover, 1.0 moves a fifth of the way to 0.5, giving 0.9.
        color = targetColor.WithAlpha(engine::Lerp(color.A, AlphaUnderCovers.at(covers), DimmingSpeed * deltaTime));
        return;
    }
    isUpdating = false;
    controller.RemoveFromUpdateList();
    view.UnderlaySprite->Color = targetColor;
    view.FrontSprite->Color = targetColor;
}

void StaticPropController::IdleState::Destroy()
{
    if (isUpdating)
        controller.RemoveFromUpdateList();
}

// Ice and chains dim a block; chains dim ice.
int StaticPropController::IdleState::CountCovers() const
{
    const auto count = [this](thicket::PropType cover) {
        return context.Grid.CheckAnyPropType(controller.X, controller.Y, cover) ? 1 : 0;
    };
    if (HasAny(controller.PropType, PropType::AnyBlock))
        return count(PropType::AnyFreeze) + count(PropType::Chains1);
    return HasAny(controller.PropType, PropType::AnyFreeze) ? count(PropType::Chains1) : 0;
}

StaticPropController::DelayedExplodeState::DelayedExplodeState(StaticPropController& controller, float delay)
    : BusyPropState(controller)
    , delay(delay)
{
}

// Replaces the base version, since it passes true where that passes false; the inherited Destroy
// still takes the prop off the list.
void StaticPropController::DelayedExplodeState::PostInitialize()
{
    controller.AddToUpdateList(true);
}

void StaticPropController::DelayedExplodeState::Update(float deltaTime)
{
    delay -= deltaTime;
    if (delay > 0)
        return;
    ++context.Grid.WorldVersion;
    controller.ExplodeNow();
}

StaticPropController::FinalDelayState::FinalDelayState(GameContext& gameContext, int x, int y)
    : X(x)
    , Y(y)
    , gridModel(gameContext.Grid)
{
    gridModel.Busy();
    gridModel.UpdateList.AddLast(*this);
    ++gridModel.WorldVersion;
}

void StaticPropController::FinalDelayState::Update(float)
{
    ++gridModel.WorldVersion;
    if (--frames <= 0)
        Cleanup();
}

// Can be called again after the wait is over: the flag lets Ready answer the constructor's Busy
// just once.
void StaticPropController::FinalDelayState::Cleanup()
{
    if (std::exchange(destroyed, true))
        return;
    gridModel.UpdateList.Remove(*this);
    gridModel.Ready();
}

} // namespace thicket
