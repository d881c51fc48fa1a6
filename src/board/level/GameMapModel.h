#pragma once

#include "board/level/GameLevelModel.h"

#include <vector>

namespace thicket {

class ItemSetup;

// The catalogue: every level in map order. A level's position in it is its level index everywhere in the game.
class GameMapModel {
public:
    std::vector<GameLevelModel> Levels;

    int LevelCount() const { return static_cast<int>(Levels.size()); }

    // Reads every file of assets/levels in the order of their names, then checks the list. Throws engine::AssetError
    // for a bad file.
    void Load(const ItemSetup& setup);

    // Logs every slip of design that it finds, and changes nothing.
    void CheckLevels() const;
};

} // namespace thicket
