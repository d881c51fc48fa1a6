#pragma once

#include "common/OrderedMap.h"
#include "data/Enums.h"
#include "data/SerializedCell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace thicket {

class IGridModel;

// One game in progress: its moves, score and tallies, and a snapshot of its board.
class GameData {
public:
    GameData() = default;
    GameData(int gameVersionCode, int gameId, std::string levelId, int swapLimit, float timeLimit);

    // Takes a snapshot of the board, if there is one.
    void SetupCells(const IGridModel* gridModel);

    int GameVersionCode = 0;
    int GameId = 0;
    std::string LevelId;
    int FieldIndex = 0;
    int SwapLimit = 0; // moves left
    int ContinueCount = 0;
    float TimeLimit = 0;
    std::int64_t Score = 0;
    int ItemsConsumed = 0;
    OrderedMap<ManaType, int> Mana;
    OrderedMap<int, int> CollectedItems; // by group id
    int Coins = 0;
    std::vector<SerializedCell> Cells; // row by row
    bool HyperColorCreated = false;
    OrderedMap<EffectType, int> CreatedEffectCount;
    OrderedMap<EffectType, int> ExplodedEffectCount;
    OrderedMap<PropType, int> ExplodedPropCount;
    int LoseGameRewardAdsUsed = 0;
};

} // namespace thicket
