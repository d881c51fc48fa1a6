#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneWalk.h"

#include <array>

namespace engine {

// Adds what one camera sees to a draw list, one graphic after another. Shapes are given in the graphic's own space.
class Painter {
public:
    // A quad's corners: lower left, lower right, upper right, upper left.
    template <class T>
    using Corners = std::array<T, 4>;

    Painter(DrawList& drawList, const Camera& camera);

    void Paint(Graphic& graphic, const Placement& placement);

    // How large a sprite pixel is: a unit on a canvas, far less in the world.
    float UnitsPerSpritePixel() const { return canvas ? 1 : 1 / PixelsPerWorldUnit; }
    // Target pixels to a unit, but no fewer than when a widget is at rest, so that popping up needs no smaller glyphs.
    float PixelsPerUnit() const;
    // The part of the graphic's space that can be seen.
    Rect VisibleRect() const { return toTarget.Inverse().Bounds(clip); }
    // The shapes that follow are given in the world instead.
    void UseWorldSpace() { toTarget = worldToTarget; }

    void Quad(Texture& source, const Corners<Vec2>& points, const Rect& uv, const Corners<Color>& colors);
    void Quad(Texture& source, const Affine& place, const Rect& rect, const Rect& uv, Color color);
    void Quad(Texture& source, const Rect& rect, const Rect& uv, Color color);
    // Nine-slices a sprite that has borders, and stretches any other.
    void Slices(const Sprite& sprite, const Rect& rect, float borderScale, Color color);

    static Corners<Vec2> CornersOf(const Rect& rect);

private:
    std::array<std::uint8_t, 4> Pack(Color color) const;

    DrawList& list;
    Affine worldToTarget, toTarget;
    Rect targetRect, clip;
    const Canvas* canvas = nullptr;
    float opacity = 1;
    bool isAdditive = false;
};

} // namespace engine
