/*
 * Pins the numbers that the generator and its streams give, because scripted content depends on
 * them. FromSeed draws from a fresh generator and FromStream from one of Rnd's streams, so
 * comparing the two shows which seed a stream was given. Rnd keeps its streams between calls, so
 * the tests set the seed before drawing from them.
 */
#include "common/Rnd.h"
#include "common/SeededRandom.h"
#include "platform/Clock.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

template <class Draw>
std::vector<int> Take(int count, Draw draw)
{
    std::vector<int> values(count);
    std::ranges::generate(values, draw);
    return values;
}

std::vector<int> FromSeed(int seed, int count)
{
    SeededRandom generator{seed};
    return Take(count, [&] { return generator.Next(0, 100); });
}

// The column matters to the Item stream alone. The others are drawn here with the default of -1.
std::vector<int> FromStream(RndType stream, int column = -1)
{
    return Take(10, [=] { return Rnd::Index(100, stream, column); });
}

TEST(SeededRandom, GivesTheNumbersThatTutorialsAreScriptedAgainst)
{
    EXPECT_THAT(FromSeed(0, 5), ElementsAre(72, 81, 76, 55, 20));
    EXPECT_THAT(FromSeed(7, 5), ElementsAre(38, 87, 66, 5, 36));
    // The sign of a seed is dropped. INT_MIN, which has no positive counterpart in an int, has its
    // own case below.
    EXPECT_THAT(FromSeed(-7, 5), ElementsAre(38, 87, 66, 5, 36));
    EXPECT_THAT(FromSeed(INT_MIN, 3), ElementsAre(72, 81, 76));
}

TEST(SeededRandom, AnEmptyRangeStillUsesASample)
{
    SeededRandom generator{0};
    EXPECT_EQ(generator.Next(5, 5), 5);
    // 81 is the second number of seed 0, so the empty range used up the first.
    EXPECT_EQ(generator.Next(0, 100), 81);
    EXPECT_THROW(generator.Next(1, 0), std::out_of_range);
}

TEST(SeededRandom, AWideRangeUsesTwoSamplesAndReachesBothSigns)
{
    SeededRandom generator{0};
    generator.Next(INT_MIN, INT_MAX);
    // 76 is the third number of seed 0. The range before it is wider than an int can hold and took
    // two samples.
    EXPECT_EQ(generator.Next(0, 100), 76);

    const auto [lowest, highest] = std::ranges::minmax(Take(200, [&] { return generator.Next(INT_MIN, INT_MAX); }));
    EXPECT_LT(lowest, INT_MIN / 2);
    EXPECT_GT(highest, INT_MAX / 2);
}

TEST(Rnd, EachStreamHasItsOwnOffsetAndIgnoresTheOthers)
{
    Rnd::SetSeed(1000, false);
    int column = 0;
    // The Item stream of a column starts at seed + 7 + 11 * column: column 2 gives 1000 + 7 + 22 =
    // 1029. The aesthetic draw before each one must not shift it.
    for (const int seed : {1007, 1018, 1029, 1040, 1051, 1062, 1073, 1084, 1095}) {
        Rnd::Value(RndType::Aesthetic);
        EXPECT_EQ(FromStream(RndType::Item, column++), FromSeed(seed, 10)) << seed;
    }
    EXPECT_EQ(FromStream(RndType::Butterfly), FromSeed(1077, 10));
    EXPECT_EQ(FromStream(RndType::Flower), FromSeed(1017, 10));
    EXPECT_EQ(FromStream(RndType::Hypercolor), FromSeed(1057, 10));
    EXPECT_EQ(FromStream(RndType::MatchThree), FromSeed(1711, 10));

    // The sum wraps round past INT_MAX: column 1 adds 18 to INT_MAX - 7, which is 11 too many and
    // lands on INT_MIN + 10.
    Rnd::SetSeed(INT_MAX - 7, false);
    EXPECT_EQ(FromStream(RndType::Item, 0), FromSeed(INT_MAX, 10));
    EXPECT_EQ(FromStream(RndType::Item, 1), FromSeed(INT_MIN + 10, 10));
    EXPECT_EQ(FromStream(RndType::Flower), FromSeed(INT_MIN + 9, 10));
}

TEST(Rnd, TheAestheticStreamFollowsTheSeedOnlyWhenAsked)
{
    platform::Clock::Set(platform::DateTime::FromCalendar(2026, 1, 1));
    // The clock moves on before each seeding, so two results can agree only if the stream took the
    // given seed and not the time.
    const auto aSecondLater = [](bool aesthetics) {
        platform::Clock::Advance(platform::TimeSpan::FromSeconds(1));
        Rnd::SetSeed(5, aesthetics);
        return FromStream(RndType::Aesthetic);
    };
    EXPECT_EQ(aSecondLater(true), aSecondLater(true));
    EXPECT_NE(aSecondLater(false), aSecondLater(false));
}

TEST(Rnd, MisuseThrows)
{
    const auto refuses = [](const char* message) { return ThrowsMessage<std::invalid_argument>(StrEq(message)); };
    Rnd::SetSeed(1, false);
    // The values just outside the columns 0 to 8. The first is also what a caller gets by leaving
    // the column out.
    for (const int column : {-1, 9}) {
        EXPECT_THAT([=] { Rnd::Index(6, RndType::Item, column); },
                    refuses("a correct x value must be provided for random items"));
    }
    EXPECT_THAT([] { Rnd::Range(0, 6, RndType::Item); }, refuses("can't use for items"));
    EXPECT_THAT([] { Rnd::RangeFloat(0, 1, RndType::Butterfly); }, refuses("can only use for aesthetic"));
    EXPECT_THAT([] { Rnd::Value(RndType::Flower); }, refuses("can only use for aesthetic"));
    EXPECT_THROW(Rnd::Index(6, RndType::FixInTheFuture), std::out_of_range);
}

} // namespace
} // namespace thicket
