#pragma once

#include "board/level/GameLevelModel.h"

#include <vector>

namespace thicket {

// The catalogue: every level in map order. A level's position in it is its level index everywhere in the game.
class GameMapModel {
public:
    std::vector<GameLevelModel> Levels;

    int LevelCount() const { return static_cast<int>(Levels.size()); }

    // Logs every slip of design that it finds, and changes nothing. Runs once, when the scene starts.
    void CheckLevels() const;
};

} // namespace thicket
