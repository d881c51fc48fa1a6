/*
 * Follows single items through falling, portals, merging, exploding and thawing, often frame by
 * frame. Most tests strike a cell by putting its item into a destroy state, run the board to a
 * chosen moment to look at positions, colours and states there, and then settle it to check what
 * remains. References to items are taken before the action, because an item may change its cell on
 * the way.
 */
#include "board/CascadeTracker.h"
#include "board/input/InputController.h"
#include "common/DebugExt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "items/states/DestroyStates.h"
#include "items/states/FlightStates.h"
#include "support/BoardFixture.h"

namespace thicket {
namespace {

constexpr const char* NoRefills = "SpawnAtTops: false";

class ItemStates : public BoardFixture {
protected:
    void BeginAction()
    {
        Context().CascadeTracker.BeginCascade(true);
        Context().Input().ResetAllInputStates(Context());
    }

    void Hit(Point cell, float delay = 0, bool byMagic = true)
    {
        BeginAction();
        Item(cell).Enter<ItemCascadeDestroyState>(delay, byMagic, true, 1);
    }

    // Counts from -1, so a condition that holds at the first check gives 0 frames.
    int FramesUntil(const std::function<bool()>& done)
    {
        int frames = -1;
        RunUntil([&] { return ++frames, done(); });
        return frames;
    }

    static engine::SpriteRenderer& SpriteOf(const ItemController& item)
    {
        return *item.ViewTransform().FindChild("Sprite")->GetComponent<engine::SpriteRenderer>();
    }
};

TEST_F(ItemStates, FallingItemsKeepACellApartAndLandOnTheirCells)
{
    Start({.Items = "R / G / B / Y / P / O / R / G / B"});
    // Empties the column from row 5 down, so that the items above have to fall and new ones follow
    // them in.
    for (int y = 5; y < Constants::GridHeight; ++y)
        Hit({0, y});
    RunUntil([this] { return Grid().Item(0, 8) && Item({0, 8}).IsInMovingState(); });
    // The spacing is checked inside the wait's condition, so it is tested during the whole fall
    // and not just at its end. Items that cannot be seen are passed over, as they cannot overlap
    // on the screen.
    RunUntil([this] {
        const ItemController* below = nullptr;
        for (int y = 8; y >= 0; --y) {
            const ItemController* item = Grid().Item(0, y);
            if (!item || !item->HasView() || !item->ViewTransform().IsActiveSelf() || SpriteOf(*item).Color.A == 0)
                continue;
            if (below) {
                // World y grows upward, so the upper item minus the lower one is positive. The
                // 0.001 allows for rounding.
                EXPECT_GT(item->Position.y - below->Position.y, Constants::ItemSize - 0.001f) << "row " << y;
            }
            below = item;
        }
        return Grid().AllItemsReady();
    });
    Settle();
    for (int y = 0; y < Constants::GridHeight; ++y) {
        EXPECT_EQ(Item({0, y}).ViewPosition(), GridModel::WorldPos(0, y));
        EXPECT_EQ(SpriteOf(Item({0, y})).Color, engine::Color::White());
    }
}

TEST_F(ItemStates, AnItemFadesThroughAPortalAndAMergeStopsFollowingItThere)
{
    Start({.Items = "######### / RG######B", .Yaml = "SpawnAtTops: false\nPortals: [{From: [1, 1], To: [8, 1]}]"});
    ItemController& traveller = Item({1, 1});
    ItemController& follower = Item({0, 1});
    // Emptying the portal's exit lets the item at its entry go through.
    Hit({8, 1});
    RunUntil([&] { return traveller.IsInMovingState(); });
    // The item belongs to its target cell as soon as it starts to move, ahead of where it is
    // drawn.
    EXPECT_EQ(traveller.Point(), Point(8, 1));
    EXPECT_EQ(traveller.Position.x, GridModel::WorldPos(1, 1).x) << "it is still seen at the entry";

    follower.Enter<ItemMergeState>(traveller.Position, &traveller);
    // The entry is left of the world's origin and the exit right of it, so a positive x means that
    // the item has jumped. It has to be invisible at that moment.
    RunUntil([&] { return traveller.Position.x > 0; });
    EXPECT_EQ(SpriteOf(traveller).Color.A, 0);
    RunUntil([&] { return !follower.HasView(); });
    // The merge was given the traveller to follow, but ends at the entry in column 1 instead of
    // crossing the board to column 8.
    EXPECT_EQ(follower.Position, GridModel::WorldPos(1, 1));
    Settle();
    EXPECT_EQ(SpriteOf(traveller).Color.A, 1);
    EXPECT_FALSE(traveller.LastEnteredPortal.IsValid);
}

TEST_F(ItemStates, AFlightOfNoLengthIsCompleteAndLeavesNoInvalidColour)
{
    Start({.Items = "## / ## / ## / ## / ## / ## / ## / ## / RG", .Yaml = NoRefills});
    ItemController& discarded = Item({0, 8});
    ItemController& merged = Item({1, 8});
    // Kept from before the flights, since a sprite is reached through its item's view and the
    // views are given up.
    const engine::SpriteRenderer* sprites[] = {&SpriteOf(discarded), &SpriteOf(merged)};
    BeginAction();
    discarded.Enter<ItemDiscardState>();
    // The item merges into its own position, so the flight has no distance to divide by.
    merged.Enter<ItemMergeState>(merged.Position, &merged);
    Step();
    EXPECT_FALSE(discarded.HasView());
    // A NaN alpha is unequal to 0, so this also catches a progress computed as 0 / 0.
    for (const engine::SpriteRenderer* sprite : sprites)
        EXPECT_EQ(sprite->Color.A, 0);
    Settle();
    EXPECT_EQ(Game().ItemsConsumed, 1) << "a discarded item is not collected";
}

TEST_F(ItemStates, ABombExplodesFallsAndExplodesAgainASecondAfterLanding)
{
    Start({.Items = "# # / R@ # / G # / B # / Y #", .Frames = ". / R", .Yaml = NoRefills});
    const ItemController& bomb = Item({0, 1});
    const auto explosions = [this] { return Game().ExplodedEffectCount.GetOrDefault(EffectType::NineCells); };
    Hit({0, 1});
    RunUntil([&] { return explosions() == 1; });
    EXPECT_TRUE(bomb.IsInTriggeredState());
    EXPECT_EQ(bomb.Effect(), EffectType::NineCells);

    // The first explosion took the green item below, so the bomb drops one cell, from row 1 to row
    // 2, and waits there.
    RunUntil([&] { return bomb.Y == 2 && bomb.IsInTriggeredState(); });
    // 60 frames are the second that the bomb waits, give or take one frame.
    EXPECT_NEAR(FramesUntil([&] { return explosions() == 2; }), 60, 1);
    Settle();
    // The second explosion reaches rows 1 to 3 and takes the blue item; yellow in row 4 is out of
    // its reach.
    EXPECT_EQ(Text(), "# # / _ # / _ # / _ # / Y #");
    EXPECT_EQ(Props({0, 1}), PropType::None) << "the first explosion takes its frame";
    EXPECT_EQ(Collected('R'), 1);
}

TEST_F(ItemStates, FrozenNeighboursOfOneColourThawTogetherIfHitTheSameWay)
{
    Start({.Items = "#### / RRGR / R###", .Cover = ".... / 22.2 / 2...", .Yaml = NoRefills});
    const auto isThawing = [this](Point cell) { return Item(cell).IsInUnfreezingState(); };

    // The slowest is updated last, after the others have had their turn.
    Hit({0, 2}, 0);
    Hit({1, 1}, 0.2f);
    Hit({0, 1}, 0.5f);
    Hit({3, 1}, 0);
    Step();
    EXPECT_FALSE(isThawing({3, 1})) << "it is not connected to the others";
    // The group waits for its longest delay: 0.5 seconds are 30 frames, and one has passed in the
    // step above. All three must still be thawing until then, and the next check wants them to end
    // in the same frame.
    EXPECT_NEAR(FramesUntil([&] { return !isThawing({0, 2}) || !isThawing({1, 1}) || !isThawing({0, 1}); }), 29, 1);
    EXPECT_FALSE(isThawing({0, 2}) || isThawing({1, 1}) || isThawing({0, 1}));
    Settle();

    // The same neighbours, one hit by magic and one not: the second keeps its own delay of 0 and
    // does not wait for the first.
    Hit({0, 1}, 0.5f, true);
    Hit({1, 1}, 0, false);
    Step();
    EXPECT_TRUE(isThawing({0, 1}));
    EXPECT_FALSE(isThawing({1, 1}));
    Settle();
    // The two items hit twice have lost both layers of ice, but no blow went on to the item.
    EXPECT_EQ(Game().ItemsConsumed, 0);
}

TEST_F(ItemStates, AnItemTakesOnlyOneSpecialInItsLife)
{
    Start({.Items = "R- G"});
    ItemController& item = Item({0, 0});
    item.DetachOrTriggerEffect(true);
    EXPECT_EQ(item.Effect(), EffectType::None);
    EXPECT_FALSE(item.HasEffectView());
    EXPECT_TRUE(item.EffectsDisabled());
    EXPECT_FALSE(Item({1, 0}).EffectsDisabled());

    // The misuse is reported but still carried out: the next call finds this effect attached, and
    // then replaces it.
    item.SetEffect(EffectType::Vertical, false);
    ExpectCode(DebugErrorCode::ItemControllerEffectWasAttached);
    item.SetEffect(EffectType::Butterfly, false);
    ExpectCode(DebugErrorCode::ItemControllerEffectAlreadyAttached);
    EXPECT_EQ(item.Effect(), EffectType::Butterfly);
}

} // namespace
} // namespace thicket
