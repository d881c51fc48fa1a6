#pragma once

#include "engine/Forward.h"
#include "engine/Math.h"

namespace thicket {

class RoadModel;
struct GameLevelModel;

// The place of one level on the map.
struct MapButtonSlot {
    thicket::RoadModel* RoadModel = nullptr;
    engine::SceneObject* Parent = nullptr; // the road's object
    engine::Vec2 LocalPosition{0};
    int Index = -1; // counted over all roads, and so the level's index

    static const MapButtonSlot Invalid;
};

// One reusable level button. A part that its template lacks stays null.
class MapButtonBinding {
public:
    explicit MapButtonBinding(engine::SceneObject& instance);

    // Dresses the button for the level of its current slot.
    void ShowLevel(const GameLevelModel& level, bool locked, int stars) const;

    engine::Button* Button = nullptr;
    engine::SceneObject* Root = nullptr;
    engine::Text* Label = nullptr;
    engine::Text* LabelLocked = nullptr;
    engine::SceneObject* Star1 = nullptr; // each of the three shows a whole result
    engine::SceneObject* Star2 = nullptr;
    engine::SceneObject* Star3 = nullptr;
    engine::SceneObject* SpriteLock = nullptr;
    engine::SceneObject* HardLevelIndicator = nullptr;
    engine::SceneObject* BackgroundTutorial = nullptr;
    engine::SceneObject* LabelTutorial = nullptr;
    MapButtonSlot CurrentSlot;
};

} // namespace thicket
