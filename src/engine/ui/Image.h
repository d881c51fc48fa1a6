#pragma once

#include "engine/EnumName.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

#include <span>

namespace engine {

// A sprite, or without one a plain colour, in its object's rectangle. Given no size, it has that of its sprite.
class Image : public Graphic {
public:
    // Auto nine-slices a sprite that has borders and fits any other; Fit keeps the proportions; Cover keeps them and
    // fills the rectangle, cropping the sprite.
    enum class Fill { Auto, Stretch, Fit, Cover, Tile };

    const engine::Sprite* Sprite = nullptr;
    Fill Mode = Fill::Auto;
    // Scales the borders of a nine-slice, and tiles.
    float DetailScale = 1;
    // Tiles fade in over this many units from the bottom edge, so that one ground can run into another.
    float FadeBottom = 0;

    void Read(Fields& fields) override;
    void Paint(Painter& painter) override;

private:
    // An image that was given a sprite in the scene shows nothing, rather than a box, when the sprite is taken away.
    bool isPlainColor = true;
};

std::span<const EnumName<Image::Fill>> NamesOf(Image::Fill);

// Shows a part of what a camera draws into its texture.
class RawImage : public Graphic {
public:
    engine::Camera* Camera = nullptr;
    // The part, as viewport points of that camera.
    Vec2 ViewportMin{0}, ViewportMax{1};

    void Read(Fields& fields) override;
    void Paint(Painter& painter) override;
};

} // namespace engine
