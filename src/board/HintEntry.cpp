/*
 * Builds, checks and describes one possible move. A match hint starts with its main item and
 * direction and gets its pairs appended in order, while a combining hint has its single pair from
 * the start. The items are held by plain pointers and not owned, so an entry must not be used
 * after they are gone.
 */
#include "board/HintEntry.h"

#include "common/Rnd.h"
#include "items/ItemController.h"

#include <fmt/format.h>

#include <stdexcept>

namespace thicket {

namespace {

constexpr int TieBreakRange = 1000;

std::string_view NameOf(PatternType type)
{
    switch (type) {
    case PatternType::T: return "T";
    case PatternType::L: return "L";
    case PatternType::X: return "X";
    case PatternType::O: return "O";
    case PatternType::Hyper: return "Hyper";
    case PatternType::Line: return "Line";
    case PatternType::AllComplex: return "AllComplex";
    default: return "None";
    }
}

std::string EffectName(const ItemController* item)
{
    return item ? ToString(item->Effect()) : std::string();
}

} // namespace

// The tie-break value is drawn once here, so repeated comparisons of the same entries agree.
HintEntry::HintEntry(ItemController& mainItem, int score, int horizontalDirection, int verticalDirection,
                     thicket::PatternType patternType)
    : MainItem(&mainItem)
    , HorizontalDirection(horizontalDirection)
    , VerticalDirection(verticalDirection)
    , Score(score)
    , PatternType(patternType)
    , RandomValue(Rnd::Index(TieBreakRange, RndType::Aesthetic))
{
}

HintEntry::HintEntry(ItemController& mainItem, int score, ItemController& pair, int horizontalDirection,
                     int verticalDirection)
    : HintEntry(mainItem, score, horizontalDirection, verticalDirection, thicket::PatternType::None)
{
    // The pair goes into index 0, so the entry is valid at once if a direction is given.
    IsDoubleEffect = true;
    AddPair(pair);
}

ItemController& HintEntry::operator[](int index) const
{
    if (index < 0 || index >= PairItemCount)
        throw std::invalid_argument("index is out of range");
    return *pairs[index];
}

void HintEntry::SetPair(int index, ItemController& pair)
{
    // Filling without gaps keeps every slot below PairItemCount set, which operator[] relies on
    // when it dereferences.
    if (index != PairItemCount)
        throw std::invalid_argument("index is not sequential");
    // With five pairs stored, index 5 passes the test above and is stopped here, so AddPair throws
    // on a full entry.
    if (index >= MaxPairs)
        throw std::invalid_argument("index is out of range");
    pairs[PairItemCount++] = &pair;
}

bool HintEntry::IsValid() const
{
    return MainItem && PairItemCount > 0 && (HorizontalDirection != 0 || VerticalDirection != 0);
}

Point HintEntry::Point() const
{
    return MainItem ? MainItem->Point() : thicket::Point::Invalid;
}

std::string HintEntry::ToString() const
{
    // Without pairs, pairs[0] is null and its effect prints as an empty string.
    return fmt::format("Hint: @ {0}; score: {1}; pairs: {2}: dir: {3},{4}; effects: {5} * {6}; pattern: {7}", Point(),
                       Score, PairItemCount, HorizontalDirection, VerticalDirection, EffectName(MainItem),
                       EffectName(pairs[0]), NameOf(PatternType));
}

} // namespace thicket
