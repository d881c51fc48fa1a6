#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace thicket {

// One stretch of the map's road: a curve through the designer's points, with level slots at equal steps along it.
class RoadModel : public engine::Component {
public:
    // The least distance between two buttons along the road.
    float ButtonDistance = 0;
    // Steps, counted from 0 along this road, that get no slot.
    std::vector<int> SkipButtons;
    // The least distance between two samples of the curve.
    float BlockLength = 1;
    std::vector<engine::Vec3> Positions;

    std::vector<engine::Vec3> SplinePositions;
    float SplineLength = 0;
    std::vector<engine::Vec3> ButtonSlots;
    // The decorations, shown while CountActiveSlots level buttons stand on this road.
    std::vector<engine::SceneObject*> DynamicItems;
    int CountActiveSlots = 0;

    // A designer's notes; the game does not use them.
    const engine::Template* ButtonTemplate = nullptr;
    std::vector<engine::SceneObject*> Buttons;

    void Read(engine::Fields& fields) override;

    // A road too short to measure keeps the slots it had.
    void CreateContentSlots();
    void UpdateSpline();
    void UpdateData();

    void AddDynamicItem(engine::SceneObject& item) { DynamicItems.push_back(&item); }
    void EnableDynamicItems() const { ShowDynamicItems(true); }
    void DisableDynamicItems() const { ShowDynamicItems(false); }

private:
    void ShowDynamicItems(bool shown) const;
};

// Marks a direct child of a road as a decoration that comes and goes with the road's buttons.
class RoadItem : public engine::Component {
public:
    // Leaves the object as the scene has it.
    bool NonDynamic = false;

    void Read(engine::Fields& fields) override;
};

// Marks an object that holds roads.
class RoadGroup : public engine::Component {};

} // namespace thicket
