#pragma once

#include "board/Cells.h"
#include "common/Point.h"
#include "data/Enums.h"

#include <vector>

namespace thicket {

class GameContext;

// What a player can see of a board at rest and of the goals still open. The refills are not in it.
struct BoardSketch {
    static constexpr int NoGroup = -1;

    struct Cell {
        int Group = NoGroup;
        EffectType Effect = EffectType::None;
        ItemBehavior Behavior = ItemBehavior::Default;
        PropType Props = PropType::None;
        int FrameGroup = NoGroup;
        Point PortalTo = Point::Invalid;
        bool CanSwap = false;

        bool HasItem() const { return Group != NoGroup; }
        bool Has(PropType mask) const { return HasAny(Props, mask); }
        bool IsColorBomb() const { return Effect == EffectType::HyperColor; }
        // A jewel, plain or special.
        bool HasColor() const { return HasItem() && Behavior == ItemBehavior::Default && !IsColorBomb(); }
    };

    static BoardSketch Of(const GameContext& context);

    Cell& At(Point cell) { return Cells[CellIndex(cell)]; }
    const Cell& At(Point cell) const { return Cells[CellIndex(cell)]; }
    bool Wants(int group) const;
    bool Wants(EffectType effect) const;
    bool Wants(PropType props) const { return HasAny(WantedProps, props); }

    CellArray<Cell> Cells;
    std::vector<int> WantedGroups;
    std::vector<EffectType> WantedEffects;
    PropType WantedProps = PropType::None;
};

} // namespace thicket
