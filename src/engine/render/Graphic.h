#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

// A component that draws; an object has one at most. Disabling it hides the picture and leaves the object active.
class Graphic : public Component {
public:
    engine::Color Color;
    // Higher orders lie on top. Under a canvas the order of the hierarchy decides instead.
    int Order = 0;
    // Adds its light to what is behind it, for glows.
    bool Additive = false;

    void Read(Fields& fields) override;
    // Paints in the object's own space.
    virtual void Paint(Painter& painter) = 0;
};

} // namespace engine
