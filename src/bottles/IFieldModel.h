#pragma once

#include "engine/Math.h"

namespace thicket::bottles {

class Bottle;

inline constexpr int SlotsPerBottle = 4;
// No bottle, row or column.
inline constexpr int None = -1;

// What the bottles on the screen need to know of the puzzle in play.
class IFieldModel {
public:
    virtual ~IFieldModel() = default;

    virtual Bottle& GetBottle(int index) = 0;
    // The centre of a slot, in the space of PlayFieldBottles. Row 0 is the top row; slot 0 is a bottle's bottom.
    virtual engine::Vec2 GetPosition(int col, int row, int slot) const = 0;
    // The width of one unit.
    virtual float ItemSize() const = 0;

    // The scale that brings a picture drawn for a cell of the board to that width.
    float ItemScale() const
    {
        constexpr float ReferenceItemSize = 0.53333336f;
        return ItemSize() / ReferenceItemSize;
    }
};

} // namespace thicket::bottles
