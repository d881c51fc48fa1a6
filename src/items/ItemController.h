#pragma once

#include "common/ArrayStack.h"
#include "common/Point.h"
#include "data/Enums.h"
#include "engine/Forward.h"
#include "engine/Math.h"
#include "items/ItemState.h"

#include <utility>

namespace thicket {

class GameContext;
class GridModel;
class ItemFrozenToIdleState;
class ItemView;
class IUnmanagedPool;
class IUnmanagedPoolItem;

// One piece on the board: a jewel, a special, a colour bomb, a rock or an acorn. It owns its pooled views and leaves
// everything it does over time to its current state.
class ItemController {
public:
    static constexpr int NoGroup = -1;

    ItemController(int groupId, GridModel& grid, GameContext& context);
    ItemController(int groupId, ItemBehavior behavior, GridModel& grid, GameContext& context);
    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    int GroupId() const { return groupId; }
    void SetGroupId(int newGroupId);
    ItemBehavior Behavior() const { return behavior; }
    thicket::Point Point() const { return {X, Y}; }
    engine::Color StyleColor() const;
    // The cascade leaves the item where it is until it has cleared these marks.
    bool DelayCollapse() const { return IsNullSwapped || IsJustUnfrozen; }
    // Ice, a lock or chains hold the item's cell.
    bool IsImmobilized() const;
    bool IsOnBoard() const;
    void MarkPredefined()
    {
        IsPredefined = true;
        PredefinedAtPoint = Point();
    }
    void ClearPredefined();
    void ClearMatchMarks();

    // Builds a state for this item in the level's arena and switches to it, as in
    // `item.Enter<ItemFallState>(source, false, 5.f)`. The caller includes GameContext.h.
    template <class State, class... Args, class Level = GameContext>
    State& Enter(Args&&... args)
    {
        Level& level = Context;
        State& next = level.template Make<State>(*this, std::forward<Args>(args)...);
        SetState(next);
        return next;
    }
    void SetState(ItemState& newState);
    const ItemState& CurrentState() const { return *state; }
    void Update(float deltaTime);

    bool IsBusy() const { return state->IsBusy(); }
    bool IsBusyForMatching() const { return state->IsBusyForMatching(); }
    bool IsConsuming() const { return state->IsConsuming(); }
    bool IsSerializable() const { return state->IsSerializable(); }
    bool IsForcedMatch() const { return state->IsForcedMatch(); }
    bool CanFallWhenBusy() const { return state->CanFallWhenBusy(); }

    bool IsInIdleState() const { return state->Kind() == ItemStateKind::Idle; }
    bool IsInPreConsumeState() const { return state->Kind() == ItemStateKind::PreConsume; }
    bool IsInActiveHypercolorState() const { return state->Kind() == ItemStateKind::ActiveHypercolor; }
    bool IsInTriggeredState() const { return state->Kind() == ItemStateKind::Triggered; }
    bool IsInUnfreezingState() const { return state->Kind() == ItemStateKind::Unfreezing; }
    bool IsInMovingState() const { return state->Kind() == ItemStateKind::Moving; }
    // A colour bomb waits while such items are on the board.
    bool DelaysSuperEffect() const { return state->Kind() == ItemStateKind::Removal; }
    bool IsInTriggeredFellIntoFreezeState() const;
    bool WasInTriggeredFreezeState() const;
    ItemFrozenToIdleState* FrozenState() const;
    // An item that nobody holds is captured by null.
    bool IsCapturedBy(const void* owner) const;

    EffectType Effect() const { return effect; }
    void SetEffect(EffectType newEffect, bool allowReplace);
    void GenerateEffect(EffectType newEffect);
    void DetachOrTriggerEffect(bool keepIfTriggered);
    // The item may not receive a new special.
    bool EffectsDisabled() const;
    bool HasHyperColorEffect() const;
    bool HasButterflyEffect() const;
    // The item has gone off once and will go off again.
    bool OwesExplosion() const { return IsTriggered && TriggerCount > 0; }
    void DebugGenerateEffectConditions() const;

    void AttachView(ItemView& newView);
    void AttachEffectView(IUnmanagedPool& pool);
    // Takes the view from the level's pool for the item's own effect.
    void AttachEffectView();
    void DetachEffectView();
    void ActivateView();
    void ActivateEffectView();
    void ReleaseItemView(ArrayStack<ItemView*>& pool);
    bool HasView() const { return view != nullptr; }
    bool HasEffectView() const { return effectView != nullptr; }

    engine::Vec2 ViewPosition() const;
    void SetViewPosition(engine::Vec2 position);
    // Where the sprite is seen, wobble included.
    engine::Vec2 PhysicsViewPosition() const;
    void SetViewColor(engine::Color color);
    void SetViewAlpha(float alpha) { SetViewColor({1, 1, 1, alpha}); }
    engine::SceneObject& ViewTransform() const;
    void AddForce(engine::Vec2 force);
    // Call every frame for an item that wants attention: a push in a random direction whenever the timer runs out.
    void Tremble(float& unrestTimer, float deltaTime);

    engine::Vec2 CellCenter() const;
    // Puts the item and its view there at once.
    void PlaceAt(engine::Vec2 position);
    // One step towards the destination; true on arrival.
    bool MoveTo(float deltaTime, engine::Vec2 destination, float velocity);

    void DebugDump() const;

    int X = 0;
    int Y = 0;
    bool IsSwapped = false;
    bool IsMatched = false;
    bool IsTriggered = false;
    int TriggerCount = 0;
    GridModel& Grid;
    GameContext& Context;
    // In the play field's space; the cell's centre while at rest.
    engine::Vec2 Position{};
    // Placed by the level's layout and untouched since.
    bool IsPredefined = false;
    thicket::Point PredefinedAtPoint = thicket::Point::Invalid;
    bool IsNullSwapped = false;
    bool IsJustUnfrozen = false;
    // The entry cell of the portal that the item is passing through.
    thicket::Point LastEnteredPortal = thicket::Point::Invalid;
    // The item was swapped with a colour bomb that absorbs its effect.
    bool SwappedWithHyperColor = false;

private:
    void CheckGroup() const;
    void CheckBehavior() const;
    engine::Vec2 Wobble() const;

    int groupId = NoGroup;
    EffectType effect = EffectType::None;
    ItemBehavior behavior = ItemBehavior::Default;
    bool effectWasAttached = false;
    ItemView* view = nullptr;
    IUnmanagedPoolItem* effectView = nullptr;
    IUnmanagedPool* effectPool = nullptr;
    ItemInitialState initialState{*this};
    ItemState* state = &initialState;
};

} // namespace thicket
