#pragma once

#include "common/Point.h"
#include "data/Enums.h"

namespace thicket {

class GameContext;
class GameData;
class GridModel;
class PortalLinkModel;
struct GameFieldModel;
struct SerializedCell;

// Lays out the fixed things of a board (respawn points, dispensers, portals and props), and takes them away again.
class FieldBuilder {
public:
    FieldBuilder(GameContext& context, PortalLinkModel& portals);

    void BuildUtilities(const GameFieldModel& field);
    void BuildProps(const GameFieldModel& field);

    // Rebuilds a saved board, items included, on an empty one.
    void Restore(const GameData& gameData);

    void Destroy();

private:
    void AddDispenser(Point cell, DispenserType type, int period, int counter);
    void InitializeDispensers();
    void DestroyDispensers();
    void DestroyProps();
    void CreatePropControllers(Point cell, PropType props, int colorIndex);
    void CheckRoomForDispenser(Point cell, PropType props) const;
    void RemoveItem(Point cell);
    void RestoreItem(Point cell, const SerializedCell& saved);

    GameContext& context;
    GridModel& grid;
    PortalLinkModel& portals;
};

} // namespace thicket
