/*
 * Plain records without behaviour that the serializer's Transfer functions walk member by member.
 * A level owns its fields, and each field may have a board and up to four objectives. Scalars
 * equal to the zero value of their type are left out of the saved bytes.
 */
#pragma once

#include "data/Enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A level definition in the save format. The game reads its levels from the assets and never fills these records.
namespace thicket {

using CellMasks = std::vector<std::uint16_t>;
using Bytes = std::vector<std::uint8_t>;

struct GameObjectiveData {
    GameObjectiveType Type = GameObjectiveType::None;
    int ItemIndex = 0;
    EffectType Effect = EffectType::None;
    int Count = 0;
};

struct GameFieldData {
    CellMasks BlockedCells, Blocked2Cells;
    CellMasks LockCells;
    CellMasks Frozen1Cells, Frozen2Cells, Frozen3Cells;
    CellMasks Chains1Cells;
    CellMasks SkullCells;
    CellMasks SpiderCells;
    CellMasks HoleCells;
    CellMasks Barrier1Cells, Barrier2Cells, Barrier3Cells, Barrier4Cells;
    CellMasks Barrier5Cells, Barrier6Cells, Barrier7Cells, Barrier8Cells;
    CellMasks Flower5Cells;
    CellMasks ColorFrameCells;
    CellMasks PredefinedItem, PredefinedEffect;
    CellMasks RespawnPoints;
    // Saved as one byte string per list, whereas cell masks become repeated numbers.
    Bytes PortalX, PortalY, PortalColor;
    std::vector<DispenserType> Dispensers;
    Bytes DispenserCount;
};

struct GameLevelFieldData {
    std::optional<GameFieldData> Field;
    bool IsTutorialOnly = false;
    // An empty slot is not written, so it stays distinct from an objective whose members are all
    // zero.
    std::optional<GameObjectiveData> Obj1, Obj2, Obj3, Obj4;
};

struct GameLevelDataReward {
    // Qualified because the member has the same name as the enumeration and hides it inside this
    // struct.
    thicket::BoosterType BoosterType = thicket::BoosterType::None;
    int Amount = 0;
};

struct GameLevelData {
    std::string LevelId;
    int LevelVersion = 0;
    int ScoreVersion = 0;
    int LevelNumber = 0;
    GameLevelDataDifficulty Difficulty = GameLevelDataDifficulty::Regular;
    int SwapLimit = 0;
    int OneStarScore = 0;
    int TwoStarsScore = 0;
    int ThreeStarsScore = 0;
    int SuperStarsScore = 0;
    int ItemCount = 0;
    GameLevelDataExcludedItem ExcludedItems = GameLevelDataExcludedItem::None;
    std::vector<BoosterType> DisallowBoosters;
    bool DisallowAllBoosters = false;
    int GoldBarsPerStar = 0;
    std::string TutorialId;
    GameLevelDataReward Reward;
    std::vector<GameLevelFieldData> Fields;
};

} // namespace thicket
