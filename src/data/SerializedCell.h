#pragma once

#include "data/Enums.h"

namespace thicket {

// The saved state of one board cell. The board writes -1 for whatever the cell does not have.
struct SerializedCell {
    int GroupId = 0;
    thicket::EffectType EffectType = thicket::EffectType::None;
    thicket::PropType PropType = thicket::PropType::None;
    bool IsPredefined = false;
    int PredefinedAtX = 0;
    int PredefinedAtY = 0;
    bool IsRespawn = false;
    int PortalToX = 0;
    int PortalToY = 0;
    ItemBehavior Behavior = ItemBehavior::Default;
    DispenserType Dispenser = DispenserType::None;
    int DispenserDefinedCounter = 0;
    int DispenserCounter = 0;
    int ColorFrameIndex = 0;

    bool operator==(const SerializedCell&) const = default;
};

} // namespace thicket
