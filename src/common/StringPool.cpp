/*
 * Looks a number up in a pool and makes its text only the first time. The pools are separate
 * because the same number can have different texts: 60 is "60" in one and "FPS: 60" in another.
 */
#include "common/StringPool.h"

#include <unordered_map>

namespace thicket::StringPool {

namespace {

constexpr int LargestKeptScore = 1000;

using Pool = std::unordered_map<int, std::string>;
Pool simpleNumberPool, scoreNumberPool, fpsNumberPool;

const std::string& Cached(Pool& pool, int number, const char* prefix = "")
{
    // Growing an unordered_map does not move its elements, so references handed out earlier stay
    // good.
    const auto [entry, isNew] = pool.try_emplace(number);
    if (isNew)
        entry->second = prefix + std::to_string(number);
    return entry->second;
}

} // namespace

const std::string& GetSimpleNumber(int i)
{
    return Cached(simpleNumberPool, i);
}

const std::string& GetScoreNumber(int score)
{
    // 1000 itself is still kept, as are negative scores.
    if (score <= LargestKeptScore)
        return Cached(scoreNumberPool, score);
    static std::string latest;
    return latest = std::to_string(score);
}

const std::string& GetFpsNumber(int fps)
{
    return Cached(fpsNumberPool, fps, "FPS: ");
}

void Reset()
{
    simpleNumberPool.clear();
    scoreNumberPool.clear();
    fpsNumberPool.clear();
}

} // namespace thicket::StringPool
