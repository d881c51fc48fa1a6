/*
 * Maps the world to the pixels of the camera's target, which is its own texture if it has one and
 * the screen otherwise. Read rejects a size of 0 or less, by which ScreenMatrix divides.
 */
#include "engine/render/Camera.h"

#include "engine/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Camera);

// Both are defined where Texture is complete, which the unique_ptr needs to delete it.
Camera::Camera() = default;
Camera::~Camera() = default;

Affine Camera::ScreenMatrix() const
{
    const Vec2 pixels = PixelSize();
    const float pixelsPerUnit = pixels.y / (2 * OrthographicSize);
    // Puts the object in the middle of the target. Size 5 on 1080 pixels gives 108 pixels per
    // unit.
    return Affine::From(pixels * 0.5f - Object().WorldPosition() * pixelsPerUnit, 0, Vec2{pixelsPerUnit});
}

Vec2 Camera::PixelSize() const
{
    return target ? Vec2{target->Width(), target->Height()} : Screen::Size();
}

void Camera::Read(Fields& fields)
{
    READ_OPTIONAL(fields, OrthographicSize);
    READ_OPTIONAL(fields, Depth);
    READ_OPTIONAL(fields, Layer);
    READ_OPTIONAL(fields, BackgroundColor);
    if (OrthographicSize <= 0)
        fields.Fail("OrthographicSize must be above 0");

    constexpr float LargestTexture = 4096;
    if (Vec2 size{0}; fields.Optional("TextureSize", size)) {
        if (size != glm::clamp(size, 1.0f, LargestTexture))
            fields.Fail("TextureSize must be from 1 to 4096");
        target = std::make_unique<Texture>(static_cast<int>(size.x), static_cast<int>(size.y));
    }
}

} // namespace engine
