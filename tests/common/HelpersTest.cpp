/*
 * Checks small helpers one at a time: points, containers, the arena, pooled texts and the names
 * and numbers of enums. The tests share no fixture and depend on no order. Many pin an edge, such
 * as a capacity of zero, an absent array or a removed key, that callers may rely on without
 * noticing.
 */
#include "common/Arena.h"
#include "common/ArrayHelper.h"
#include "common/ArrayStack.h"
#include "common/OrderedMap.h"
#include "common/Point.h"
#include "common/StringPool.h"
#include "data/Enums.h"

#include <gmock/gmock.h>

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;
using testing::ThrowsMessage;

// Validity is part of equality. Whole coordinates with a -1 make an invalid point, while a -1 that
// was rounded from a float, or passed with true, is a real cell.
TEST(Point, MinusOneMeansNoCellUnlessItCameFromRounding)
{
    EXPECT_FALSE(Point(3, -1).IsValid);
    EXPECT_TRUE(Point(3, -2).IsValid);
    EXPECT_EQ(Point(-1.0f, 2.0f), Point(-1, 2, true));
    EXPECT_NE(Point::Invalid, Point(-1, -1, true));
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    EXPECT_EQ(Point(2.5f, 3.5f), Point(2, 4));
    EXPECT_EQ(Point(-0.5f, 0.49f), Point(0, 0));
}

TEST(ArrayStack, GrowsFromAnyCapacityAndLetsGoOfWhatLeaves)
{
    // A capacity of 0 is the hard start, since doubling alone would never leave it.
    ArrayStack<int> stack(0);
    for (const int value : {1, 2, 3})
        stack.Push(value);
    EXPECT_EQ(stack.Capacity(), 4);
    EXPECT_EQ(stack.Pop(), 3);
    // Index 2 is just past the two items left. Its slot was reset when 3 was popped, so the stack
    // keeps nothing alive that has left it.
    EXPECT_EQ(stack.DebugGet(2), 0);
    EXPECT_THAT(std::vector(stack.Items().begin(), stack.Items().end()), ElementsAre(1, 2));

    stack.Clear();
    EXPECT_THAT([&] { stack.Pop(); }, ThrowsMessage<std::logic_error>(EndsWith(" is empty")));
    EXPECT_THROW(stack.Peek(), std::logic_error);
}

TEST(ArrayHelper, TellsAnAbsentArrayFromAnEmptyOneAndHashesByValue)
{
    using Shorts = std::vector<short>;
    const Shorts empty;
    const Shorts* absent = nullptr;
    EXPECT_TRUE(ArrayHelper::Equals(absent, absent));
    EXPECT_FALSE(ArrayHelper::Equals(absent, &empty));
    EXPECT_FALSE(ArrayHelper::Equals(Shorts{1}, Shorts{1, 0}));
    EXPECT_EQ(ArrayHelper::HashCode(5, absent), 5);
    // Fits a factor of 397 between elements: 1 * 397 is 397, and mixing in 2 gives 399. An absent
    // array leaves the starting value as it was.
    EXPECT_EQ(ArrayHelper::HashCode(0, Shorts{1, 2}), 399);
    EXPECT_EQ(ArrayHelper::HashCode(0, Shorts{-1}), -1);
    EXPECT_EQ(ArrayHelper::HashCode(0, std::vector<Point>{{2, 3}}), 29);
}

TEST(OrderedMap, KeepsTheOrderOfAddingThroughChangesAndRemovals)
{
    OrderedMap<int, int> map{{30, 1}, {10, 2}, {20, 3}};
    map[30] += 5;
    map.Remove(10);
    // A missing key is added at the end with 0 before the sum, so 5 ends with 1. Key 30 keeps its
    // first place when its value changes, and the refused Add leaves 20 at 3.
    map[5] += 1;
    EXPECT_THROW(map.Add(20, 9), std::invalid_argument);
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(30, 6), Pair(20, 3), Pair(5, 1)));
}

TEST(Arena, FreesTheNewestFirst)
{
    std::vector<int> freed;
    {
        Arena arena;
        // A shared_ptr made from nullptr with a deleter still calls that deleter, so each object
        // notes its number when the arena frees it.
        for (const int id : {1, 2, 3})
            arena.Make<std::shared_ptr<void>>(nullptr, [&freed, id](void*) { freed.push_back(id); });
        EXPECT_TRUE(freed.empty());
    }
    EXPECT_THAT(freed, ElementsAre(3, 2, 1));
}

TEST(StringPool, AKeptTextStaysWhereItIs)
{
    const std::string& simple = StringPool::GetSimpleNumber(-3);
    const std::string& score = StringPool::GetScoreNumber(1000);
    // Fills the pool with thousands of texts while the two references are held. They would dangle
    // if growth moved the texts.
    for (int number = 0; number < 2000; ++number) {
        ASSERT_EQ(StringPool::GetSimpleNumber(number), std::to_string(number));
        ASSERT_EQ(StringPool::GetScoreNumber(number), std::to_string(number));
    }
    EXPECT_EQ(&StringPool::GetSimpleNumber(-3), &simple);
    EXPECT_EQ(score, "1000");
    EXPECT_EQ(StringPool::GetFpsNumber(60), "FPS: 60");
}

TEST(Enums, TheMasksHaveTheNumbersThatAreInSaveFiles)
{
    using enum PropType;
    // A changed bit would give saved numbers another meaning. AnyFreeze, for one, is five
    // neighbouring bits: 1024 + 2048 + 4096 + 8192 + 16384 = 31744.
    const std::pair<PropType, int> masks[] = {
        {AnyHole, 249528800}, {AnyNoFreezeHole, 248512992}, {AnyImmobilizing, 2128898}, {AnyFreeze, 31744},
        {AnyFlower, 1015808}, {AnyBarrier, 247464384},      {AnyBlock, 16777217}};
    for (const auto& [mask, number] : masks)
        EXPECT_EQ(static_cast<int>(mask), number) << ToString(mask);
}

TEST(Enums, AMixOfBitsIsNamedByItsMembers)
{
    // A mix without a name of its own lists its members, one that has a name uses it, and a value
    // that matches no member is written as its number.
    EXPECT_EQ(fmt::format("{}", PropType::Block | PropType::Chains1), "Block, Chains1");
    EXPECT_EQ(ToString(DispenserType::Horizontal | DispenserType::Vertical), "BothLines");
    EXPECT_EQ(ToString(static_cast<BoosterType>(1199)), "1199");
}

} // namespace
} // namespace thicket
