/*
 * Keeps a canvas's rectangle, scale and position matched to its camera; a canvas without one is
 * left as it is.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Clip);

float Canvas::ScaleFactor() const
{
    const Vec2 factors = Camera->PixelSize() / ReferenceSize;
    return std::min(factors.x, factors.y);
}

void Canvas::Read(Fields& fields)
{
    READ_OPTIONAL(fields, Camera);
    READ_OPTIONAL(fields, ReferenceSize);
    READ_OPTIONAL(fields, Order);
    // ScaleFactor divides by both.
    if (ReferenceSize.x <= 0 || ReferenceSize.y <= 0)
        fields.Fail("ReferenceSize must be above 0");
}

void Canvas::OnEnable()
{
    FitToCamera();
}

void Canvas::FitToCamera()
{
    if (!Camera)
        return;
    // For 1080 x 2400 pixels and a reference of 720 x 1280 the factors are 1.5 and 1.875; the
    // smaller gives a size of 720 x 1600.
    const Vec2 size = Camera->PixelSize() / ScaleFactor();
    Object().SetSizeDelta(size);
    Object().SetLocalScale(2 * Camera->OrthographicSize / size.y);
    Object().SetWorldPosition(Camera->Object().WorldPosition());
}

} // namespace engine
