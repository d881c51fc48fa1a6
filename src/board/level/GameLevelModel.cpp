/*
 * Answers derived questions about a level, such as its filled objective slots and its full score,
 * without changing it.
 */
#include "board/level/GameLevelModel.h"

#include <algorithm>
#include <bitset>

namespace thicket {

std::span<const engine::EnumName<GameLevelDifficulty>> NamesOf(GameLevelDifficulty)
{
    using enum GameLevelDifficulty;
    static constexpr engine::EnumName<GameLevelDifficulty> names[] = {
        {Regular, "Regular"}, {Hard, "Hard"}, {VeryHard, "VeryHard"}, {Impossible, "Impossible"}};
    return names;
}

ObjectiveList GameFieldElement::Objectives() const
{
    ObjectiveList objectives;
    for (const GameObjective* slot : {&Obj1, &Obj2, &Obj3, &Obj4}) {
        if (slot->Type != GameObjectiveType::None)
            objectives.Add(*slot);
    }
    return objectives;
}

bool GameLevelModel::IsTutorial() const
{
    // An id of nothing but whitespace counts as no tutorial.
    return TutorialId.find_first_not_of(" \t\n\v\f\r") != std::string::npos;
}

int GameLevelModel::ExcludedItemCount() const
{
    // Each excluded colour is one set bit: Item1 and Item3 give 1 | 4 = 5, which counts as 2.
    return static_cast<int>(std::bitset<Constants::MaxItemCount>(static_cast<unsigned>(ExcludedItems)).count());
}

int GameLevelModel::FullScore() const
{
    // The 1 keeps a caller that divides by this from dividing by zero.
    return std::max({1, ThreeStarsScore, SuperStarsScore});
}

} // namespace thicket
