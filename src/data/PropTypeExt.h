#pragma once

#include "data/Enums.h"

namespace thicket::PropTypeExt {

// How many hits a prop of this one kind takes before it is gone.
constexpr int CountCharges(PropType propType)
{
    using enum PropType;
    switch (propType) {
    case Barrier2:
    case Freeze2:
    case Flower2:
    case Block2: return 2;
    case Barrier3:
    case Freeze3:
    case Flower3: return 3;
    case Barrier4:
    case Freeze4:
    case Flower4: return 4;
    case Barrier5:
    case Freeze5:
    case Flower5: return 5;
    case Barrier6: return 6;
    case Barrier7: return 7;
    case Barrier8: return 8;
    default: return 1;
    }
}

} // namespace thicket::PropTypeExt
