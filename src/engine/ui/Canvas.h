#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Makes its object a rectangle that fills a camera's view, scaled so that the reference size just fits the screen.
// All below it is drawn in hierarchy order. A canvas without a camera, inside another, only serves to be disabled:
// what is below it then stays active but is neither drawn nor touched.
class Canvas : public Component {
public:
    engine::Camera* Camera = nullptr;
    Vec2 ReferenceSize{720, 1280};
    // Its place among the sprites and other canvases of its camera.
    int Order = 0;

    // Screen pixels to a canvas unit.
    float ScaleFactor() const;

    void Read(Fields& fields) override;
    void OnEnable() override;
    void EarlyUpdate(float) override { FitToCamera(); }
    void LateUpdate(float) override { FitToCamera(); }

private:
    void FitToCamera();
};

// Cuts what is below its object off at the object's rectangle, for the eye and for the finger.
class Clip : public Component {
public:
    bool ClipsChildren() const override { return true; }
};

} // namespace engine
