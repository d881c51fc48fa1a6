#pragma once

#include "engine/scene/Component.h"

namespace thicket {

// Lays the ribbon on its own object along all the roads of a group. Being one band below them all, it has no seams
// and covers nobody's buttons.
class RoadSurface : public engine::Component {
public:
    void Read(engine::Fields& fields) override;
    void Start() override;

private:
    engine::SceneObject* roads = nullptr;
    // How far the band runs straight on below the first road and above the last.
    float overrun = 0;
};

} // namespace thicket
