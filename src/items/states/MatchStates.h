#pragma once

#include "data/Enums.h"
#include "engine/Math.h"
#include "items/states/ItemConsumingState.h"

namespace thicket {

// A matched item, marked by the match pass before it decides the item's fate.
class ItemPreConsumeState final : public ItemState {
public:
    explicit ItemPreConsumeState(ItemController& controller);
    bool IsBusy() const override { return true; }
    bool IsSerializable() const override { return true; }
    bool IsForcedMatch() const override { return isForcedMatch; }
    ItemStateKind Kind() const override { return ItemStateKind::PreConsume; }
    bool WasInTriggeredFreezeState() const { return wasInTriggeredFreezeState; }

private:
    bool isForcedMatch;
    bool wasInTriggeredFreezeState;
};

// An item's part in a match, decided at once. A triggered item and a frozen one survive it.
class ItemParticipationState : public ItemState {
public:
    bool IsBusy() const override { return true; }
    bool IsSerializable() const override { return false; }

protected:
    ItemParticipationState(ItemController& controller, bool triggeredFellDown, bool triggeredMatched,
                           bool wasInTriggeredFreezeState);
    // Sends a triggered or frozen item on to its next state; false for any other.
    bool TrySurvive(bool byMagic, bool currency, int coins);

private:
    bool triggeredFellDown;
    bool triggeredMatched;
    bool wasInTriggeredFreezeState;
};

// A matched item that is to be destroyed.
class ItemDestroyParticipationState final : public ItemParticipationState {
public:
    ItemDestroyParticipationState(ItemController& controller, bool byMagic, bool currency, int coins,
                                  bool triggeredFellDown, bool triggeredMatched);
    void PostInitialize() override;

private:
    bool byMagic;
    bool currency;
    int coins;
};

// A matched item that is to fly into a new special.
class ItemMergeParticipationState final : public ItemParticipationState {
public:
    ItemMergeParticipationState(ItemController& controller, engine::Vec2 mergeTarget, ItemController* mergeMainItem,
                                bool triggeredFellDown, bool triggeredMatched);
    void PostInitialize() override;

private:
    engine::Vec2 mergeTarget;
    ItemController* mergeMainItem;
};

// The matched item that becomes the new special. It counts as collected, and stays.
class ItemCreateEffectState final : public ItemConsumingState {
public:
    ItemCreateEffectState(ItemController& controller, EffectType effectType);
    void PostInitialize() override;
    void Update(float deltaTime) override;
    bool IsSerializable() const override { return true; }

private:
    EffectType effectType;
};

// An item that is given a special without a match: by the victory sequence, or by a flower.
class ItemCreateEffectNoConsumeState final : public ItemTokenState {
public:
    ItemCreateEffectNoConsumeState(ItemController& controller, EffectType effectType);
    void PostInitialize() override;
    void Update(float deltaTime) override;
    bool IsConsuming() const override { return true; }

private:
    EffectType effectType;
};

} // namespace thicket
