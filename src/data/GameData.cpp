/*
 * Fills the board snapshot and the starting values of one game, which the serializer later stores
 * field by field.
 */
#include "data/GameData.h"

#include "data/IGridModel.h"

#include <utility>

namespace thicket {

// Starts the three kinds at zero, whereas the default constructor leaves Mana empty, as the
// serializer needs when it adds stored entries.
GameData::GameData(int gameVersionCode, int gameId, std::string levelId, int swapLimit, float timeLimit)
    : GameVersionCode(gameVersionCode)
    , GameId(gameId)
    , LevelId(std::move(levelId))
    , SwapLimit(swapLimit)
    , TimeLimit(timeLimit)
    , Mana{{ManaType::Gray, 0}, {ManaType::Red, 0}, {ManaType::Blue, 0}}
{
}

void GameData::SetupCells(const IGridModel* gridModel)
{
    if (!gridModel)
        return;
    const int width = gridModel->Width();
    const int height = gridModel->Height();
    Cells.resize(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            Cells[y * width + x] = gridModel->GetCell(x, y);
    }
}

} // namespace thicket
