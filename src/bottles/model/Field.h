#pragma once

#include "bottles/model/Bottle.h"

#include <string>
#include <vector>

namespace thicket::bottles {

// One position of the puzzle: its bottles, in order. The same bottles in another order are another position.
class Field {
public:
    Field() = default;
    Field(int slotCount, int colorCount);

    // An empty list adds an empty bottle.
    void AddBottleTopDown(std::vector<int> slots);
    void AddBottle(const std::vector<int>& slots);
    void AddBottle(const Bottle& bottle);

    int BottleCount() const { return static_cast<int>(bottles.size()); }
    Bottle& operator[](int index) { return bottles.at(index); }
    const Bottle& operator[](int index) const { return bottles.at(index); }

    // Throws unless every colour fills exactly one bottle's worth of slots, a slot is free and no unit floats.
    void Validate() const;
    // The same counts, without bottles.
    Field CreateSame() const { return {slotCount, colorCount}; }
    bool IsSolved() const;

    bool operator==(const Field&) const = default;
    int GetHashCode() const;
    std::string ToString() const;

private:
    int slotCount = 0;
    int colorCount = 0;
    std::vector<Bottle> bottles;
};

// The one puzzle that the mode opens with.
Field FixedPuzzle();

} // namespace thicket::bottles
