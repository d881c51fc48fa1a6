#pragma once

#include "data/SerializedCell.h"

namespace thicket {

// All that the saved data needs to know of a board.
class IGridModel {
public:
    virtual ~IGridModel() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual SerializedCell GetCell(int x, int y) const = 0;
};

} // namespace thicket
