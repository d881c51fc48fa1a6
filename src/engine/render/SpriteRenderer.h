#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <vector>

namespace engine {

// A sprite in the world, centred on its object.
class SpriteRenderer : public Graphic {
public:
    const engine::Sprite* Sprite = nullptr;
    // In world units, instead of the sprite's own size; a sprite with borders is nine-sliced to it.
    std::optional<Vec2> Size;

    void Read(Fields& fields) override;
    void Paint(Painter& painter) override;
};

// A band along a line of points, such as a road. The sprite's width lies across it and its height repeats along it.
class Ribbon : public Graphic {
public:
    const engine::Sprite* Sprite = nullptr;
    float Width = 1;

    void SetPoints(std::vector<Vec2> line);

    void Read(Fields& fields) override;
    void Paint(Painter& painter) override;

private:
    Vec2 SideAt(std::size_t index) const;

    std::vector<Vec2> points;
    Rect bounds;
};

} // namespace engine
