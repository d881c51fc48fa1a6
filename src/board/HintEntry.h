#pragma once

#include "board/Pattern.h"
#include "common/Point.h"

#include <array>
#include <span>
#include <string>

namespace thicket {

class ItemController;

// One possible move, the items it would match or combine with, and how good it is.
struct HintEntry {
    static constexpr int MaxPairs = 5;

    ItemController* MainItem = nullptr;
    int HorizontalDirection = 0;
    int VerticalDirection = 0; // +1 is downward
    int Score = 0;
    int PairItemCount = 0;
    thicket::PatternType PatternType = thicket::PatternType::None;
    bool IsDoubleEffect = false;
    int RandomValue = 0; // breaks ties between equal scores

    HintEntry() = default;

    // A move that makes a match; its pairs are added afterwards.
    HintEntry(ItemController& mainItem, int score, int horizontalDirection, int verticalDirection,
              thicket::PatternType patternType);

    // A move that combines two items.
    HintEntry(ItemController& mainItem, int score, ItemController& pair, int horizontalDirection,
              int verticalDirection);

    ItemController& operator[](int index) const;
    void SetPair(int index, ItemController& pair); // only the next free index
    void AddPair(ItemController& pair) { SetPair(PairItemCount, pair); }
    std::span<ItemController* const> Pairs() const { return {pairs.data(), static_cast<size_t>(PairItemCount)}; }

    bool IsValid() const;
    thicket::Point Point() const;
    std::string ToString() const;

private:
    std::array<ItemController*, MaxPairs> pairs{};
};

} // namespace thicket
