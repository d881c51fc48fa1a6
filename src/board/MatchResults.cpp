/*
 * Joins partial runs and answers where a special goes and whether a shape is a square.
 */
#include "board/MatchResults.h"

#include "common/DebugExt.h"
#include "common/Rnd.h"

#include <algorithm>
#include <stdexcept>

namespace thicket {

CountResult::CountResult(const CountResult& r1, const CountResult& r2)
    : Count(r1.Count + r2.Count)
    , HasSpecial(r1.HasSpecial || r2.HasSpecial)
    , FrozenCount(r1.FrozenCount + r2.FrozenCount)
    , MinIndex(std::min(r1.MinIndex, r2.MinIndex))
    , MaxIndex(std::max(r1.MaxIndex, r2.MaxIndex))
    , SwapIndex(r1.SwapIndex != -1 ? r1.SwapIndex : r2.SwapIndex)
{
    // An empty half has index -1, which wins the minimum. For halves starting at -1 and 3, the
    // maximum gives the real start, 3.
    if (MinIndex == -1)
        MinIndex = std::max(r1.MinIndex, r2.MinIndex);
    if (MinIndex == -1)
        throw std::logic_error("r1.MinIndex == -1 && r2.MinIndex == -1");
    if (MaxIndex == -1)
        throw std::logic_error("r1.MaxIndex == -1 && r2.MaxIndex == -1");
}

int CountResult::GenerateSwapIndex() const
{
    return SwapIndex != -1 ? SwapIndex : Rnd::Range(MinIndex, MaxIndex + 1, RndType::MatchThree);
}

bool PatternResult::IsButterflyPattern() const
{
    // Compares addresses, not offsets: Pattern must refer to the table entry in AllO itself, as an
    // equal copy would not be recognised.
    const bool isSquare = std::ranges::any_of(
        thicket::Pattern::AllO, [this](thicket::Pattern::Shape square) { return square.data() == Pattern.data(); });
    if (isSquare && Type != PatternType::O)
        DebugExt::LogError("Type != PatternType.O");
    return isSquare;
}

} // namespace thicket
