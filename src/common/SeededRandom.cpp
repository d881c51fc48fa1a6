/*
 * Fills a table of 55 numbers from the seed, then makes each draw by subtracting one entry from
 * another and storing the result over the first. Every draw thus alters later ones, and the
 * sequence depends on the number of calls as well as on the seed.
 */
#include "common/SeededRandom.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace thicket {

namespace {

constexpr int MBIG = std::numeric_limits<int>::max();
constexpr int MSEED = 161803398;
constexpr int TableSize = 55;

int WrappingDifference(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

int DifferenceModuloBig(int a, int b)
{
    const int difference = WrappingDifference(a, b);
    return difference < 0 ? difference + MBIG : difference;
}

} // namespace

SeededRandom::SeededRandom(int seed)
{
    // The absolute value of the smallest int does not fit in an int, so MBIG stands in for it. A
    // seed and its negative give the same sequence.
    int mj = MSEED - (seed == std::numeric_limits<int>::min() ? MBIG : std::abs(seed));
    seedArray[TableSize] = mj;
    int mk = 1;
    for (int i = 1; i < TableSize; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1 to 54
        // once.
        const int ii = 21 * i % TableSize;
        seedArray[ii] = mk;
        mk = DifferenceModuloBig(mj, mk);
        mj = seedArray[ii];
    }
    for (int round = 0; round < 4; ++round) {
        // Pairs each slot with the one 31 places on, going round at the end: 1 with 32, 24 with
        // 55, 25 with 1.
        for (int i = 1; i <= TableSize; ++i)
            seedArray[i] = DifferenceModuloBig(seedArray[i], seedArray[1 + (i + 30) % TableSize]);
    }
}

int SeededRandom::InternalSample()
{
    // Both positions run from 1 to 55 and then start again at 1; the first draw uses slots 1 and
    // 22.
    inext = inext % TableSize + 1;
    inextp = inextp % TableSize + 1;
    int sample = WrappingDifference(seedArray[inext], seedArray[inextp]);
    // Keeps the sample below MBIG, so that Sample stays below 1.
    if (sample == MBIG)
        --sample;
    if (sample < 0)
        sample += MBIG;
    return seedArray[inext] = sample;
}

double SeededRandom::Sample()
{
    return InternalSample() * (1.0 / MBIG);
}

int SeededRandom::Next(int min, int max)
{
    if (min > max)
        throw std::out_of_range("min must not be greater than max");

    // Taken in 64 bits, since max - min can exceed an int.
    const std::int64_t range = std::int64_t{max} - min;
    // Equal bounds give min but still use up a draw. With -5 and 5, a sample of 0.99 gives 9.9,
    // cut to 9, and so 4.
    if (range <= MBIG)
        return static_cast<int>(Sample() * static_cast<double>(range)) + min;

    // One sample has 31 bits; a second one gives the sign.
    const int magnitude = InternalSample();
    const double wide = InternalSample() % 2 == 0 ? -magnitude : magnitude;
    // Moves wide from ±2147483646 to a share from 0 to just below 1, which keeps max itself out of
    // reach.
    const double share = (wide + 2147483646.0) / 4294967293.0;
    return static_cast<int>(static_cast<std::int64_t>(share * static_cast<double>(range)) + min);
}

} // namespace thicket
