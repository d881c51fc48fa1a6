#pragma once

#include "engine/Forward.h"

#include <vector>

namespace thicket {

class GridModel;
struct GameFieldModel;

// Links the portals of a field into the board and shows both ends of each in a colour of its own.
class PortalLinkModel {
public:
    explicit PortalLinkModel(GridModel& gridModel);

    // Throws when two portals share an exit.
    void Initialize(const GameFieldModel& field);
    void InitializeViews(const GameFieldModel& field);

    // The views animate by themselves.
    void Update(float) {}

    void HideAllViews();
    void Destroy();

private:
    GridModel& gridModel;
    std::vector<engine::SceneObject*> portalViews;
};

} // namespace thicket
