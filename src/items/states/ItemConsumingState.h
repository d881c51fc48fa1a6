#pragma once

#include "board/Cells.h"
#include "items/ItemState.h"

namespace thicket {

class GameContext;

// Base of the states that take an item off the board. The item token is given back when the item leaves its cell.
class ItemRecycleState : public ItemTokenState {
public:
    explicit ItemRecycleState(ItemController& controller);
    bool IsConsuming() const override { return true; }
    bool IsSerializable() const override { return false; }
    ItemStateKind Kind() const override { return ItemStateKind::Removal; }

protected:
    void DetachItem();
    void ReleaseItemView();
    void ReleaseEffectView();
    void ReleaseAllViews();
    // Sends the item's picture to every open objective that counts it.
    void StartFlyingObjectives();
    // The burst, the sound and the flying icons of an item that vanishes.
    void PlayWipe();
    void CountAsCollected();
};

// A removal state that counts its item and hits the props on and around its cell. The static rules also serve the
// effects; each answers whether it hit something.
class ItemConsumingState : public ItemRecycleState {
public:
    enum class ConsumeResult { None, Prop, Item };

    // The barriers that a match has hit in this frame; the level clears both sets every frame.
    static CellSet SetSameTickBarrier;
    static CellSet SetSameTickBlock;

    // A match on the cell: its lock or, unless `onlyDirect`, the barriers and no-match items beside it.
    static bool ConsumeByMatching(GameContext& context, int x, int y, bool onlyDirect);
    // Any hit on the cell: its ice, spider or block.
    static bool ConsumeByAny(float delay, GameContext& context, int x, int y);
    // The cell's frame, when nothing covers it and it has this group's colour (-1: any colour).
    static bool ConsumeColorFrame(GameContext& context, int x, int y, int itemGroupId);
    // An effect's hit on the cell: its chains, skull or barrier.
    static bool ConsumeByMagic(float delay, GameContext& context, int x, int y);
    static bool ConsumeBarrier(float delay, GameContext& context, int x, int y);
    static bool ConsumeBehaviorItems(float delay, GameContext& context, int x, int y);
    // The blow of a hammer or a butterfly: the topmost prop, or else the item.
    static ConsumeResult ConsumeSingleObject(GameContext& context, int x, int y, bool currency, bool directColorFrame);
    static bool ConsumeFlower(GameContext& context, int x, int y);
    // Everything that a matched item does to the props: its neighbours, then its ice or block, or else its frame.
    static void ConsumeAroundMatch(ItemController& item);

protected:
    ItemConsumingState(ItemController& controller, const char* stateName);
    void ConsumeItem(bool byMagic, bool currency, int coins);
};

} // namespace thicket
