#pragma once

#include "data/Enums.h"

#include <array>
#include <cstddef>

namespace thicket {

class GameContext;

// One thing that a level asks for. Objectives that clear props have no Count: they ask for all on the board.
struct GameObjective {
    GameObjectiveType Type = GameObjectiveType::None;
    int ItemIndex = 0;                    // the colour of a RegularItem objective
    EffectType Effect = EffectType::None; // the special of an Effect objective
    int Count = 0;

    bool operator==(const GameObjective&) const = default;

    // The props that an objective of this type clears; None for the types that collect.
    static PropType PropMask(GameObjectiveType type);

    // What is still to do, never negative.
    static int CountObjective(const GameObjective& objective, const GameContext& context);
    static int CountAllObjectives(const GameContext& context);

    // Whether the cell is worth pointing out for the objective. Barriers never are.
    static bool IsObjectiveInCell(const GameObjective& objective, int x, int y, const GameContext& context);

    static int GetCollectedItems(int groupId, const GameContext& context);
    static int GetCollectedEfects(EffectType effect, const GameContext& context);
};

// The objectives of a field without its empty slots; cheap to copy.
class ObjectiveList {
public:
    static constexpr std::size_t Capacity = 4;

    void Add(const GameObjective& objective) { objectives.at(count++) = objective; }

    const GameObjective* begin() const { return objectives.data(); }
    const GameObjective* end() const { return objectives.data() + count; }
    const GameObjective& operator[](std::size_t index) const { return objectives[index]; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

private:
    std::array<GameObjective, Capacity> objectives;
    std::size_t count = 0;
};

} // namespace thicket
