/*
 * Keeps separate random streams, so that draws for one purpose don't shift the results of another.
 * SetSeed must run before any draw other than an Aesthetic one, as it creates the seeded streams.
 * Index and Range pick the stream by type, and Aesthetic draws go to the engine's shared
 * generator.
 */
#include "common/Rnd.h"

#include "common/SeededRandom.h"
#include "engine/Random.h"
#include "platform/Clock.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace thicket::Rnd {

namespace {

constexpr int ColumnCount = 9;
constexpr int FirstColumnOffset = 7, ColumnOffsetStep = 11;
constexpr int AestheticOffset = 7117;
// A type without a row here gets no stream, and Range throws for it. Changing an offset changes
// what every seed produces.
constexpr std::pair<RndType, int> StreamOffsets[] = {
    {RndType::Butterfly, 77}, {RndType::Flower, 17}, {RndType::Hypercolor, 57}, {RndType::MatchThree, 711}};

std::map<RndType, SeededRandom> MapRandomStates;
std::vector<SeededRandom> ItemRandom;

int WrappingSum(int seed, int offset)
{
    // Adding as unsigned lets a large seed wrap instead of overflowing: 2147483647 + 7 gives
    // -2147483642.
    return static_cast<int>(static_cast<unsigned>(seed) + static_cast<unsigned>(offset));
}

engine::Random& AestheticOnly(RndType rndType)
{
    if (rndType != RndType::Aesthetic)
        throw std::invalid_argument("can only use for aesthetic");
    return engine::Random::Shared();
}

} // namespace

void SetSeed(int seed, bool aesthetics)
{
    engine::Random::Shared().Seed(aesthetics ? WrappingSum(seed, AestheticOffset) : ClockSeed());
    ItemRandom.clear();
    // The columns get the offsets 7, 18, 29 and so on up to 95.
    for (int column = 0; column < ColumnCount; ++column)
        ItemRandom.emplace_back(WrappingSum(seed, FirstColumnOffset + ColumnOffsetStep * column));
    // Existing streams are replaced, so a second call with the same seed starts them from the
    // beginning again.
    for (const auto& [stream, offset] : StreamOffsets)
        MapRandomStates.insert_or_assign(stream, SeededRandom{WrappingSum(seed, offset)});
}

int ClockSeed()
{
    return static_cast<int>(platform::Clock::Now().Ticks);
}

int Index(int max, RndType rndType, int x)
{
    if (rndType != RndType::Item)
        return Range(0, max, rndType);
    // The default x of -1 ends up here too, so an Item draw without a column throws.
    if (x < 0 || x >= ColumnCount)
        throw std::invalid_argument("a correct x value must be provided for random items");
    return ItemRandom.at(x).Next(0, max);
}

int Range(int min, int max, RndType rndType)
{
    if (rndType == RndType::Item)
        throw std::invalid_argument("can't use for items");
    if (rndType == RndType::Aesthetic)
        return engine::Random::Shared().Range(min, max);
    // Throws std::out_of_range when the type has no stream, as before the first SetSeed.
    return MapRandomStates.at(rndType).Next(min, max);
}

float RangeFloat(float min, float max, RndType rndType)
{
    return AestheticOnly(rndType).Range(min, max);
}

float Value(RndType rndType)
{
    return AestheticOnly(rndType).Value();
}

} // namespace thicket::Rnd
