#pragma once

#include "common/Point.h"
#include "data/Enums.h"

#include <optional>

namespace thicket {

class GameContext;

// Where butterflies fly. All butterflies share one register of claimed cells, so that no more of them aim at an
// obstacle than it has hits left.
namespace ButterflyTargets {

struct Target {
    Point Cell;
    PropType Prop = PropType::None; // None: the item
};

// Claims the cell that serves the objectives best or, failing that, the most annoying obstacle, a special or any item.
// Empty when there is nothing to aim at just now. A butterfly that `hasMissed` no longer aims at colour frames on
// which it can hit nothing.
std::optional<Target> Claim(GameContext& context, bool hasMissed);
void Release(Point cell);

// Reports and forgets all claims.
void CheckNoClaimsRemain();
// Each search shuffles the kinds of equal priority, and the next one starts from that order; this undoes it.
void ResetPropTypeOrderGroup();

} // namespace ButterflyTargets

} // namespace thicket
