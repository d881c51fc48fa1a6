/*
 * Carries a static prop from its fade-in to its burst and puts its next stage in the same cell.
 * Explode either waits in a delay state or goes straight to ExplodeNow, which shows the effect,
 * scores, cleans the prop up and only then creates the successor. Frame-by-frame behaviour belongs
 * to the current state, while the controller owns the borrowed view and the slot in the board's
 * layers. Most misuse is logged and then carried through, so that the board keeps moving.
 */
#include "effects/props/StaticPropController.h"

#include "board/CascadeTracker.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "common/DebugExt.h"
#include "data/GameData.h"
#include "effects/EffectImplementation.h"
#include "effects/FlyingObjectiveController.h"
#include "effects/props/StaticPropStates.h"
#include "effects/props/StaticPropView.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "items/states/DestroyStates.h"
#include "shell/MainModel.h"

#include <utility>

namespace thicket {

namespace {

constexpr float SlowStageRespawnTime = 0.25f; // flowers, and the void that a barrier leaves

// What a prop becomes when it is hit; None leaves the cell free.
PropType NextStage(PropType propType)
{
    using enum PropType;
    // Each hit moves one step down. Barrier3 takes three hits to become Void, and one more hit on
    // the Void frees the cell. Freeze1 has no case of its own, so Freeze3 is gone after three
    // hits.
    switch (propType) {
    case Barrier8: return Barrier7;
    case Barrier7: return Barrier6;
    case Barrier6: return Barrier5;
    case Barrier5: return Barrier4;
    case Barrier4: return Barrier3;
    case Barrier3: return Barrier2;
    case Barrier2: return Barrier1;
    case Barrier1: return Void;
    case Block2: return Block;
    case Freeze3: return Freeze2;
    case Freeze2: return Freeze1;
    case Flower5: return Flower4;
    case Flower4: return Flower3;
    case Flower3: return Flower2;
    case Flower2: return Flower1;
    case Flower1: return CompletedFlower;
    default: return None;
    }
}

// Props of one material share an explosion.
PropType ExplosionPoolKey(PropType propType)
{
    using enum PropType;
    // The matched mask itself is the key: Flower3 gives AnyFlower, and Barrier7 gives the combined
    // value of the three thick barriers. Barrier1 to Barrier5 match none of these and are looked
    // up under their own type.
    for (const PropType material : {AnyFlower, AnyFreeze, Barrier6 | Barrier7 | Barrier8}) {
        if (HasAny(propType, material))
            return material;
    }
    return propType;
}

std::string NameOf(const GenericState* state)
{
    return state ? state->ClassName() : std::string();
}

} // namespace

StaticPropController::StaticPropController(int x, int y, std::optional<float> previousRotation,
                                           thicket::PropType propType, bool activateFlower, GameContext& context,
                                           int specialIndex, float respawnTime)
    : PropType(propType)
    , SpecialIndex(specialIndex)
    , X(x)
    , Y(y)
    , context(context)
    , view(MainModel::Instance().StaticPropPool.Pop())
{
    SetState(&context.Make<RespawnState>(*this, respawnTime, previousRotation, activateFlower));
}

StaticPropController::StaticPropController(int x, int y, thicket::PropType propType, GameContext& context,
                                           int specialIndex, float respawnTime)
    : StaticPropController(x, y, std::nullopt, propType, false, context, specialIndex, respawnTime)
{
}

void StaticPropController::Update(float deltaTime)
{
    if (state)
        state->Update(deltaTime);
}

// Runs once; later calls return before touching the view, which is no longer held. The object
// itself lives on, and ExplodeNow still reads its type and cell afterwards.
void StaticPropController::Cleanup()
{
    if (std::exchange(destroyed, true))
        return;
    // Kept only so that DebugString can tell which state the prop was in when it was cleaned up.
    cleanupState = state;
    // The state is left while the view is still held.
    SetState(nullptr);

    view->SceneObject.SetActive(false);
    // The next prop to take this view from the pool must not inherit the turn.
    view->SceneObject.SetWorldRotation(0);
    MainModel::Instance().StaticPropPool.Push(std::exchange(view, nullptr));

    GridModel& grid = context.Grid;
    // The prop does not know which layer holds it, so all four are searched. Only a slot that
    // points to this prop is cleared.
    for (auto* layer : {&grid.UnderlayProps, &grid.BackProps, &grid.FrontProps, &grid.OverlayProps}) {
        if (StaticPropController*& slot = (*layer)[CellIndex(X, Y)]; slot == this)
            slot = nullptr;
    }
    // By now the state should have taken the prop off the list. If not, it is removed here, so
    // that the list does not go on updating a prop without a view.
    if (IsLinked()) {
        DebugExt::LogError("Unexpected node != null when cleaning up a static prop controller",
                           DebugErrorCode::StaticPropControllerUnexpectedNull);
        RemoveFromUpdateList();
    }
}

// A delay of zero or less bursts at once. A prop that is not ready also bursts at once, whatever
// the delay, after an error is logged. Only a destroyed prop is left alone.
void StaticPropController::Explode(float delay)
{
    CheckInCascade();
    if (destroyed) {
        DebugExt::LogError("Trying to explode a static prop, which was destroyed",
                           DebugErrorCode::StaticPropControllerExplodeDestroyed);
    } else if (!IsReadyToExplode()) {
        DebugExt::LogError("Trying to explode a static prop, which is not ready, will destroy immediately",
                           DebugErrorCode::StaticPropControllerExplodeNotReady);
        ExplodeNow();
    } else if (delay > 0) {
        SetState(&context.Make<DelayedExplodeState>(*this, delay));
    } else {
        ExplodeNow();
    }
}

bool StaticPropController::IsReady() const
{
    return state && state->IsReady();
}

bool StaticPropController::IsReadyToExplode() const
{
    return state && state->IsReadyToExplode();
}

bool StaticPropController::IsDestroyPending() const
{
    return state && state->IsDestroyPending();
}

// canOverride only silences the error for a prop that is already linked; the call to AddLast is
// made either way.
void StaticPropController::AddToUpdateList(bool canOverride)
{
    if (IsLinked() && !canOverride)
        DebugExt::LogError("Controller is already in update list; will remove for consistency",
                           DebugErrorCode::StaticPropControllerAlreadyInUpdate);
    context.Grid.UpdateList.AddLast(*this);
}

void StaticPropController::RemoveFromUpdateList()
{
    if (!IsLinked())
        DebugExt::LogError("Unexpected node == null in RemoveFromUpdateList()",
                           DebugErrorCode::StaticPropControllerUnexpectedNull);
    context.Grid.UpdateList.Remove(*this);
}

void StaticPropController::SetState(State* newState)
{
    GenericState::SwitchState(state, newState);
}

std::string StaticPropController::DebugString() const
{
    return fmt::format("in state: {}; last state:{}; type: {}", NameOf(state), NameOf(cleanupState), PropType);
}

std::string StaticPropController::DescribeLeftover() const
{
    return "StaticPropController in update list, " + DebugString();
}

// The order matters. The effect and the rotation are taken care of while the view is held, and the
// view goes back before the next stage pops one, so the successor can reuse it. The drop-down
// check comes last, when this prop no longer occupies its layer.
void StaticPropController::ExplodeNow()
{
    CheckInCascade();
    ShowExplosion();
    ++context.CurrentGame().ExplodedPropCount[PropType];
    context.CascadeTracker.AddScoreForProp(GridModel::WorldPos(X, Y), PropType);

    const float previousRotation = view->SceneObject.WorldRotation();
    Cleanup();
    RespawnNextStage(previousRotation);
    if (HasAny(PropType, PropType::Lock | PropType::Freeze1 | PropType::Chains1))
        CollectFreedDropDownItem();
}

// Only reports; the burst goes on regardless.
void StaticPropController::CheckInCascade() const
{
    if (!context.CascadeTracker.IsInCascade())
        DebugExt::LogError(fmt::format("Exploding {} at ({}, {}) while not in a cascade", PropType, X, Y),
                           DebugErrorCode::StaticPropControllerNotInCascade);
}

// A missing pool or style costs only its own part of the show and a warning. Without a pool the
// colour stays white, and the flying objectives get that white too.
void StaticPropController::ShowExplosion()
{
    PoolContainer& pools = context.Pools();
    engine::Color color = engine::Color::White();
    if (const auto pool = pools.MapPropPools.find(ExplosionPoolKey(PropType)); pool != pools.MapPropPools.end()) {
        color = PropExplosionColor();
        EffectImplementation::Show(*pool->second, GridModel::WorldPos(X, Y), color);
    } else {
        DebugExt::LogWarning(fmt::format("Can't find prop pool: {}", PropType));
    }

    if (const auto style = context.MapPropStyles().find(PropType); style != context.MapPropStyles().end()) {
        pools.PlaySound(style->second.SoundExplode);
        StartFlyingObjectives(style->second, color);
    } else {
        DebugExt::LogWarning(fmt::format("Can't find prop style/sound: {}", PropType));
    }
}

void StaticPropController::StartFlyingObjectives(const GameStyleItem& style, engine::Color color)
{
    // The first function picks the objectives whose mask shares a bit with this prop's type. The
    // second builds the flying object and captures its surroundings by reference, so it must not
    // be kept beyond this call.
    FlyingObjectiveController::SendToObjectives(
        context, GridModel::WorldPos(X, Y),
        [this](const GameObjective& objective) { return HasAny(PropType, GameObjective::PropMask(objective.Type)); },
        [&](engine::Vec2 source, engine::Vec2 target) -> FlyingObjectiveController& {
            return context.Make<FlyingObjectiveController>(source, target, context, style, color);
        });
}

void StaticPropController::RespawnNextStage(float previousRotation)
{
    const thicket::PropType next = NextStage(PropType);
    if (next == PropType::None)
        return;

    // A flower is one plant from bud to bloom, so it keeps its turn.
    const bool isFlower = HasAny(PropType, PropType::AnyFlower);
    const std::optional<float> rotation = isFlower ? std::optional(previousRotation) : std::nullopt;
    // Flower2 to Flower1 and Barrier1 to Void take 0.25, while Block2 to Block uses the fast
    // constant.
    const float respawnTime =
        isFlower || next == PropType::Void ? SlowStageRespawnTime : Constants::PropRespawnTimeFast;
    // Chosen by the new stage: Freeze2 goes to the front layer, and Barrier2, Void or a flower to
    // the back one.
    auto& layer = HasAny(next, PropType::AnyFreeze) ? context.Grid.FrontProps : context.Grid.BackProps;
    // The flower flag is set only for the step from Flower1 to CompletedFlower. The index is -1
    // because no next stage is a colour frame.
    layer[CellIndex(X, Y)] = &context.Make<StaticPropController>(
        X, Y, rotation, next, next == PropType::CompletedFlower, context, -1, respawnTime);
}

// A drop-down item that this prop held on its destination leaves the board with the prop.
void StaticPropController::CollectFreedDropDownItem()
{
    ItemController* item = context.Grid.Item(X, Y);
    // Busy items are skipped, which leaves alone an item that another state is already handling.
    if (!item || item->IsBusy() || item->Behavior() != ItemBehavior::DropDownObject)
        return;
    // Something else may still hold the item after this prop has gone, and then it stays.
    if (item->IsImmobilized() || !context.Grid.IsDropDownItemDestination(X, Y))
        return;
    if (!context.IsAnythingInProgress())
        DebugExt::LogError("Destroying a drop down object, when nothing is in progress",
                           DebugErrorCode::StaticPropControllerDropDownError);
    item->Enter<ItemBehaviorDestroyState>(Constants::DestroyDelay);
}

std::optional<engine::Color> StaticPropController::FrameColor() const
{
    // The -1 test must come before the lookups, which go from item index to group id and from
    // group id to colour.
    if (PropType != PropType::ColorFrame || SpecialIndex == -1)
        return std::nullopt;
    return context.MapColorFrameColors().at(context.MapItemIndexGroupId().at(SpecialIndex));
}

engine::Color StaticPropController::PropExplosionColor() const
{
    return FrameColor().value_or(engine::Color::White());
}

} // namespace thicket
