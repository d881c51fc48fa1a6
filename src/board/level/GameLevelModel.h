#pragma once

#include "board/level/GameFieldModel.h"
#include "board/level/GameObjective.h"
#include "data/Enums.h"

#include <string>
#include <vector>

namespace thicket {

enum class GameLevelDifficulty { Regular = 0, Hard = 10, VeryHard = 20, Impossible = 30 };

std::span<const engine::EnumName<GameLevelDifficulty>> NamesOf(GameLevelDifficulty);

// Colours that a level never generates: bit b stands for item index b.
enum class GameLevelExcludedItem { None = 0, Item1 = 1, Item2 = 2, Item3 = 4, Item4 = 8, Item5 = 16, Item6 = 32 };

struct GameLevelReward {
    thicket::BoosterType BoosterType = thicket::BoosterType::None;
    int Amount = 0;
};

// A layout with its objectives. An objective of type None is an empty slot.
struct GameFieldElement {
    GameFieldModel Field;
    bool IsTutorialOnly = false;
    GameObjective Obj1;
    GameObjective Obj2;
    GameObjective Obj3;
    GameObjective Obj4;

    ObjectiveList Objectives() const;
};

// One level, as designed; docs/levels.md describes its file.
struct GameLevelModel {
    std::string LevelId; // the key of everything saved about the level
    int LevelVersion = 1;
    int ScoreVersion = 1;
    int LevelNumber = 0;
    GameLevelDifficulty Difficulty = GameLevelDifficulty::Regular;
    GameLevelDifficulty VisualDifficulty = GameLevelDifficulty::Regular;
    int SwapLimit = 0; // 0: no limit
    int SwapLimitAdjust = 0;
    int ManualSwapLimitAdjust = 0; // added to SwapLimit when a game starts
    int OneStarScore = 0;
    int TwoStarsScore = 0;
    int ThreeStarsScore = 0;
    int SuperStarsScore = 0;
    int ItemCount = 0; // 0: all six colours
    GameLevelExcludedItem ExcludedItems = GameLevelExcludedItem::None;
    std::vector<BoosterType> DisallowBoosters;
    bool DisallowAllBoosters = false;
    int GoldBarsPerStar = 0;
    std::string TutorialId;
    GameLevelReward Reward;
    std::vector<GameFieldElement> Fields; // only the first is played

    bool IsTutorial() const;
    int ExcludedItemCount() const;

    // The score at which the score bar is full.
    int FullScore() const;
};

} // namespace thicket
