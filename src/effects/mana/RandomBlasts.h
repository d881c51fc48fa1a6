#pragma once

#include "board/Cells.h"
#include "data/Enums.h"

namespace thicket {

class GameContext;

// The salvo of a monster or a power: three blasts of one kind, each at a random place of its own.
class RandomBlasts {
public:
    // The effect is NineCells, Horizontal or Vertical.
    RandomBlasts(GameContext& context, EffectType effectType);

    // Fires the next blast, if one is left.
    void IssueEffect();
    bool IsSpent() const { return UsedPoints.Count() >= BlastCount; }

private:
    static constexpr int BlastCount = 3;

    Point DrawPlace() const;

    GameContext& context;
    EffectType effectType;
    CellSet UsedPoints;
};

} // namespace thicket
