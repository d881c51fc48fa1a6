/*
 * Ties a board piece's group, effect and pooled views together and hands each frame to its current
 * state. The group selects style and behaviour, the effect selects the pool of the effect view.
 * Position is the logical place; the sprite wobbles around the view as a physics body, and the
 * effect view is made to follow the sprite. An item view has to be attached before an effect view,
 * which copies its sprite's shape. Checks that find a mistake log it and let the call go on.
 */
#include "items/ItemController.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "common/DebugExt.h"
#include "common/Rnd.h"
#include "common/TypeName.h"
#include "effects/pools/IUnmanagedPool.h"
#include "engine/motion/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemView.h"
#include "items/Motion.h"
#include "items/states/IdleStates.h"
#include "items/states/ItemFrozenToIdleState.h"
#include "items/states/ItemTriggerIdleState.h"
#include "items/states/MatchStates.h"

namespace thicket {
namespace {

// In the unit of deltaTime.
constexpr float TremblePeriod = 0.2f;

bool IsColor(int groupId)
{
    // NoGroup is below the limit too and so counts as a colour, which keeps CheckBehavior from
    // looking up a style for it.
    return groupId < Constants::SpecialItemGroupId;
}

float RandomUnrest()
{
    // A random value of 0.25 gives half of PhysicsForceUnrest, 0.5 gives none and 0.75 gives minus
    // half.
    return (0.5f - Rnd::Value(RndType::Aesthetic)) * 2 * Constants::PhysicsForceUnrest;
}

} // namespace

// Takes the behaviour from the group's style. No view exists yet, so SetGroupId cannot warn about
// one here.
ItemController::ItemController(int groupId, GridModel& grid, GameContext& context)
    : Grid(grid)
    , Context(context)
    , groupId(groupId)
{
    CheckGroup();
    SetGroupId(groupId);
}

// Keeps the given behaviour as it is and merely checks it against the group.
ItemController::ItemController(int groupId, ItemBehavior behavior, GridModel& grid, GameContext& context)
    : Grid(grid)
    , Context(context)
    , groupId(groupId)
    , behavior(behavior)
{
    CheckGroup();
    CheckBehavior();
}

void ItemController::CheckGroup() const
{
    if (groupId == NoGroup)
        DebugExt::LogError("Creating an item with group -1", DebugErrorCode::ItemControllerBadGroup);
}

void ItemController::CheckBehavior() const
{
    // A colour must have the Default behaviour and a special must have another one, unless its
    // style's effect is HyperColor.
    if (IsColor(groupId)) {
        if (behavior != ItemBehavior::Default)
            DebugExt::LogError(fmt::format("Wrong group Id for the behavior: {}; {}", groupId, behavior),
                               DebugErrorCode::ItemControllerBehaviorWrongGroup);
    } else if (behavior == ItemBehavior::Default
               && Context.MapItemStyles().at(groupId).EffectType != EffectType::HyperColor) {
        DebugExt::LogError(fmt::format("Behavior is missing for a special item: {}; {}", groupId, behavior),
                           DebugErrorCode::ItemControllerMissingBehavior);
    }
}

void ItemController::SetGroupId(int newGroupId)
{
    groupId = newGroupId;
    // An item without a group has been logged already, and has no style to ask.
    behavior = groupId == NoGroup ? ItemBehavior::Default : Context.MapItemStyles().at(groupId).Behavior;
    CheckBehavior();
    // The view got its sprite from the old group and is not updated here. The special group is
    // exempt because GenerateEffect moves an item with a view into it, and the view is then
    // hidden.
    if (view && groupId != Constants::SpecialItemGroupId)
        DebugExt::LogWarning("Setting group Id of an item, which already has a view",
                             DebugErrorCode::ItemControllerIncorrectSetGroup);
}

engine::Color ItemController::StyleColor() const
{
    return Context.MapItemStyles().at(groupId).Color;
}

bool ItemController::IsImmobilized() const
{
    // Asks about the cell at X and Y, so the answer can change when the item moves to another
    // cell.
    return Grid.CheckAnyPropType(X, Y, PropType::AnyImmobilizing);
}

bool ItemController::IsOnBoard() const
{
    // X and Y keep their values after the grid has let go of the item, so the cell itself has to
    // be compared.
    return Grid.Item(X, Y) == this;
}

void ItemController::ClearPredefined()
{
    IsPredefined = false;
    PredefinedAtPoint = thicket::Point::Invalid;
}

void ItemController::ClearMatchMarks()
{
    IsSwapped = false;
    IsMatched = false;
    // One of the two marks behind DelayCollapse; the other, IsJustUnfrozen, is left alone.
    IsNullSwapped = false;
}

void ItemController::SetState(ItemState& newState)
{
    // Just a pointer to the state is kept, so the state must live until the next switch.
    GenericState::SwitchState(state, &newState);
}

void ItemController::Update(float deltaTime)
{
    // The state goes first: it may move the item or detach the effect view, and the lines below
    // must see the result.
    state->Update(deltaTime);
    if (effectView)
        effectView->Transform().SetLocalPosition(PhysicsViewPosition());
}

bool ItemController::IsInTriggeredFellIntoFreezeState() const
{
    // The kind is tested before the cast because the cast itself checks nothing. This pairs the
    // Triggered kind with ItemTriggerIdleState; a second class reporting that kind would break it.
    return IsInTriggeredState() && static_cast<const ItemTriggerIdleState*>(state)->FellIntoFreeze();
}

bool ItemController::WasInTriggeredFreezeState() const
{
    return IsInPreConsumeState() && static_cast<const ItemPreConsumeState*>(state)->WasInTriggeredFreezeState();
}

ItemFrozenToIdleState* ItemController::FrozenState() const
{
    return IsInUnfreezingState() ? static_cast<ItemFrozenToIdleState*>(state) : nullptr;
}

bool ItemController::IsCapturedBy(const void* owner) const
{
    const bool isCaptured = state->Kind() == ItemStateKind::Captured;
    // A state that is not Captured has no owner to ask, so null takes its place and any real owner
    // gets false.
    return owner == (isCaptured ? static_cast<const ItemCapturedState*>(state)->CapturedBy() : nullptr);
}

void ItemController::SetEffect(EffectType newEffect, bool allowReplace)
{
    // Setting None removes the effect without a complaint.
    const bool attaches = newEffect != EffectType::None;
    if (attaches && !allowReplace) {
        if (effect != EffectType::None)
            DebugExt::LogError(
                fmt::format("Attaching a second effect to the item at: {0}, {1}; {2}; {3}", X, Y, effect, newEffect),
                DebugErrorCode::ItemControllerEffectAlreadyAttached);
        else if (effectWasAttached)
            DebugExt::LogError(
                fmt::format("Attaching a second effect after another effect was attached, item at: {0}, {1}; {2}", X, Y,
                            newEffect),
                DebugErrorCode::ItemControllerEffectWasAttached);
    }
    // The effect is set even after an error; allowReplace just silences the checks.
    effect = newEffect;
    // Stays set once an effect has been attached, even after the effect is gone, and so keeps
    // EffectsDisabled true.
    effectWasAttached |= attaches;
}

// The order matters: the effect decides whether the group changes, and the group gives the effect
// view its colour. The item must already have its view.
void ItemController::GenerateEffect(EffectType newEffect)
{
    ClearMatchMarks();
    ClearPredefined();
    SetEffect(newEffect, false);
    if (HasHyperColorEffect())
        SetGroupId(Constants::SpecialItemGroupId);
    AttachEffectView();
    ActivateEffectView();
}

// An untriggered NineCells or TwentyFiveCells becomes triggered with one explosion owed and keeps
// its effect view; keepIfTriggered also keeps the effect for that call. Other untriggered effects
// lose their view. On an item that is already triggered, just the effect is cleared.
void ItemController::DetachOrTriggerEffect(bool keepIfTriggered)
{
    if (!IsTriggered) {
        if (effect == EffectType::NineCells || effect == EffectType::TwentyFiveCells) {
            TriggerCount = 1;
            IsTriggered = true;
            if (keepIfTriggered)
                return;
        } else {
            DetachEffectView();
        }
    }
    effect = EffectType::None;
}

bool ItemController::EffectsDisabled() const
{
    return effectWasAttached || IsTriggered || IsImmobilized() || behavior != ItemBehavior::Default;
}

// These effects move an item to the special group and hide its own sprite. A new combination
// missing from the list would keep the jewel visible under the effect.
bool ItemController::HasHyperColorEffect() const
{
    switch (effect) {
    case EffectType::HyperColor:
    case EffectType::HypercolorNineCells:
    case EffectType::HypercolorButterfly:
    case EffectType::ClearEntireFieldTop:
    case EffectType::ClearEntireFieldBottom:
    case EffectType::ClearEntireFieldLeft:
    case EffectType::ClearEntireFieldRight:
    case EffectType::HypercolorLinesVertical:
    case EffectType::HypercolorLinesHorizontal: return true;
    default: return false;
    }
}

bool ItemController::HasButterflyEffect() const
{
    // HypercolorButterfly is not among these; it counts as a colour bomb above.
    switch (effect) {
    case EffectType::Butterfly:
    case EffectType::TwoButterflies:
    case EffectType::ButterflyNineCells:
    case EffectType::ButterflyVertical:
    case EffectType::ButterflyHorizontal: return true;
    default: return false;
    }
}

void ItemController::DebugGenerateEffectConditions() const
{
    // The checks are independent, so one call can log several errors. Nothing is changed.
    if (IsTriggered)
        DebugExt::LogError("Generating a special effect on a triggered item",
                           DebugErrorCode::ItemControllerEffectOnTrigger);
    if (effect != EffectType::None)
        DebugExt::LogError(
            fmt::format("Generating an effect on an item, which already has an effect: {}; {}", effect, Point()),
            DebugErrorCode::ItemControllerEffectAlreadyAttached);
    if (IsImmobilized())
        DebugExt::LogError("Generating an effect on a frozen item", DebugErrorCode::ItemControllerEffectOnFrozen);
    if (behavior != ItemBehavior::Default)
        DebugExt::LogError(fmt::format("Generating an effect on an item with behavior: {}", behavior),
                           DebugErrorCode::ItemControllerEffectOnBehavior);
}

void ItemController::AttachView(ItemView& newView)
{
    if (view)
        DebugExt::LogError("Attaching a second view", DebugErrorCode::ItemControllerViewAlreadyAttached);
    view = &newView;
    // A colour bomb is shown by its effect view alone.
    if (HasHyperColorEffect()) {
        view->Hide();
        return;
    }
    // A pooled view may still be hidden since it served a colour bomb.
    view->Show();
    view->MainSprite.Sprite = Context.MapItemStyles().at(groupId).Sprite;
}

void ItemController::AttachEffectView()
{
    // Looks up the current effect, so the effect must be set first.
    AttachEffectView(*Context.Pools().MapEffectViewPools.at(effect));
}

void ItemController::AttachEffectView(IUnmanagedPool& pool)
{
    if (effectView) {
        DebugExt::LogWarning(
            fmt::format("Attaching a second effect view to an item, current effect: {}; current view: {}; debug dump:",
                        effect, TypeNameOf(*effectView)),
            DebugErrorCode::ItemControllerEffectViewAlreadyAttached);
        effectView->PrintDebugInfo();
        // Must come before the new pool is stored, or the old view would be released into the
        // wrong pool.
        DetachEffectView();
    }
    effectPool = &pool;
    effectView = &pool.GetOrCreateUnmanaged();
    effectView->Transform().SetLocalPosition(Position + Wobble());
    effectView->SetColor(StyleColor());
    effectView->SetSpriteShape(&view->MainSprite);
    if (!HasHyperColorEffect())
        return;
    if (IsColor(groupId))
        DebugExt::LogError(fmt::format("Attaching EffectType.HyperColor, but item has a wrong group: {}", groupId),
                           DebugErrorCode::ItemControllerHypercolorWrongGroup);
    view->Hide();
}

void ItemController::DetachEffectView()
{
    // Lets callers detach without asking first; a second call does nothing.
    if (!effectView)
        return;
    effectPool->Release(*effectView);
    effectView = nullptr;
    effectPool = nullptr;
}

// Clears the motion and offset that a pooled view may have kept from its last item, so that the
// wobble starts at zero. Needs a view.
void ItemController::ActivateView()
{
    view->SceneObject.SetActive(true);
    view->MainSpriteBody.SetVelocity({0, 0});
    view->MainSpriteBody.SetAngularVelocity(0);
    engine::SceneObject& sprite = view->MainSprite.Object();
    sprite.SetLocalPosition({0, 0});
    sprite.SetLocalRotation(0);
}

void ItemController::ActivateEffectView()
{
    if (effectView)
        effectView->Activate(Position);
}

void ItemController::ReleaseItemView(ArrayStack<ItemView*>& pool)
{
    if (!view)
        return;
    view->SceneObject.SetActive(false);
    // The pointer is cleared in the same step, so later position queries fall back to Position.
    // The effect view is not released here.
    pool.Push(std::exchange(view, nullptr));
}

engine::Vec2 ItemController::Wobble() const
{
    // The sprite's offset from the view's object, which the physics body changes.
    return view ? view->MainSprite.Object().LocalPosition() : engine::Vec2{0, 0};
}

engine::Vec2 ItemController::ViewPosition() const
{
    return view ? view->SceneObject.LocalPosition() : Position;
}

void ItemController::SetViewPosition(engine::Vec2 position)
{
    if (view)
        view->SceneObject.SetLocalPosition(position);
    // The effect view does not inherit the wobble, so it is added: a position of (3, 4) with a
    // wobble of (0.1, 0) puts it at (3.1, 4).
    if (effectView)
        effectView->Transform().SetLocalPosition(position + Wobble());
}

engine::Vec2 ItemController::PhysicsViewPosition() const
{
    return ViewPosition() + Wobble();
}

void ItemController::SetViewColor(engine::Color color)
{
    if (view)
        view->MainSprite.Color = color;
}

engine::SceneObject& ItemController::ViewTransform() const
{
    // Unlike the neighbouring methods this one has no fallback; check HasView first if in doubt.
    return view->SceneObject;
}

void ItemController::AddForce(engine::Vec2 force)
{
    // Pushes the sprite's body, so the wobble changes while Position and the view's object stay
    // put.
    if (view)
        view->MainSpriteBody.AddForce(force);
}

void ItemController::Tremble(float& unrestTimer, float deltaTime)
{
    // The caller keeps the timer. From 0.2 with frames of 0.06 it falls to -0.04 in four calls,
    // and the fifth one pushes. A timer that starts at 0 pushes at once.
    if (unrestTimer > 0) {
        unrestTimer -= deltaTime;
        return;
    }
    const float x = RandomUnrest();
    const float y = RandomUnrest();
    AddForce({x, y});
    unrestTimer = TremblePeriod;
}

engine::Vec2 ItemController::CellCenter() const
{
    // Derived from X and Y, so it is the centre of the item's cell even while Position is still on
    // its way there.
    return GridModel::WorldPos(X, Y);
}

void ItemController::PlaceAt(engine::Vec2 position)
{
    Position = position;
    SetViewPosition(position);
}

bool ItemController::MoveTo(float deltaTime, engine::Vec2 destination, float velocity)
{
    // At a velocity of 5 and a frame of 0.02 the step is 0.1. Arrival is tested after the step, so
    // it is reported in the same frame.
    PlaceAt(engine::MoveTowards(Position, destination, deltaTime * velocity));
    return IsSamePlace(Position, destination);
}

void ItemController::DebugDump() const
{
    DebugExt::Log(fmt::format("Item group: {0}; at {1}, {2}; effect: {3}; state: {4}; pos: {5}", groupId, X, Y, effect,
                              state->ClassName(), fmt::format("({:.2f}, {:.2f})", Position.x, Position.y)));
    state->DebugDump();
}

} // namespace thicket
