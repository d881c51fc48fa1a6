#pragma once

#include "engine/Math.h"

#include <string>

namespace engine {

class Texture;

// Sprite pixels to one unit of the world, outside a canvas. On a canvas a sprite pixel is one unit.
inline constexpr float PixelsPerWorldUnit = 180;

// A picture of the atlas.
struct Sprite {
    std::string Name;
    // In sprite pixels, whatever the resolution of the atlas.
    Vec2 Size{0};
    // The nine-slice borders that do not stretch: left and bottom, right and top.
    Vec2 BorderMin{0}, BorderMax{0};
    Texture* Page = nullptr;
    // Texture coordinates of the lower left and upper right corners.
    Rect Uv;

    Vec2 WorldSize() const { return Size / PixelsPerWorldUnit; }
};

} // namespace engine
