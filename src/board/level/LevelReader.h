#pragma once

#include "board/level/GameLevelModel.h"
#include "board/style/GameStyleModel.h"
#include "engine/Forward.h"
#include "engine/scene/Document.h"

namespace thicket {

class ItemSetup;

// Reads the level files that docs/levels.md describes. A file that is malformed, or whose board could not be built
// in the game's style, throws an engine::AssetError with file, line and reason.
class LevelReader {
public:
    explicit LevelReader(const ItemSetup& setup);

    GameLevelModel Read(const engine::Node& document) const;

private:
    GameFieldElement ReadField(engine::Fields& fields) const;
    GameObjective ReadObjective(const engine::Node& node) const;
    void ReadColors(engine::Fields& fields, GameLevelModel& level) const;
    void ReadFrames(const engine::Node& node, GameFieldModel& field) const;
    void ReadItems(const engine::Node& node, GameFieldModel& field) const;
    void ReadPortal(const engine::Node& node, GameFieldModel& field) const;
    void ReadDispenser(const engine::Node& node, GameFieldModel& field) const;
    void CheckProps(const engine::Node& board, const GameFieldModel& field) const;
    int ReadItemIndex(const engine::Node& node) const;
    bool HasItemStyle(int itemIndex) const { return style.MapItemIndexGroupId.contains(itemIndex); }

    const ItemSetup& setup;
    GameStyleModel style;
};

// Throws when a portal leads back above its own entry, directly or through others, past no hole or flower. Such a
// board can be built, but not played: a gap in the ring would go round for ever.
void RefusePortalRings(const GameLevelModel& level, const engine::Node& document);

} // namespace thicket
