#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// An upright orthographic view of one layer, centred on its object. It draws while it is running.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // Half the height of the view, in world units.
    float OrthographicSize = 5;
    // Cameras of higher depth draw later.
    int Depth = 0;
    std::string Layer = "World";
    // What its target is cleared to first. On the screen a transparent colour clears nothing.
    Color BackgroundColor = Color::Black(0);

    // Screen points are pixels from the lower left corner; the viewport runs from (0, 0) there to (1, 1).
    Vec2 WorldToScreen(Vec2 point) const { return ScreenMatrix() * point; }
    Vec2 ScreenToWorld(Vec2 point) const { return ScreenMatrix().Inverse() * point; }
    Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * PixelSize()); }
    Vec2 WorldToViewport(Vec2 point) const { return WorldToScreen(point) / PixelSize(); }
    Affine ScreenMatrix() const;
    Vec2 PixelSize() const;

    // The texture that it draws into instead of the screen (scene data: TextureSize), or null.
    Texture* Target() const { return target.get(); }

    void Read(Fields& fields) override;

private:
    std::unique_ptr<Texture> target;
};

} // namespace engine
