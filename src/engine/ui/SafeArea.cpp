#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Keeps the top of its object, which fills a parent as large as the screen, clear of the notch.
class SafeArea final : public Component {
public:
    void LateUpdate(float) override
    {
        const float covered = 1 - Screen::SafeArea().Max.y / Screen::Size().y;
        const Vec2 corner{0, -covered * Object().Parent()->LocalRect().Height()};
        if (SquaredLength(corner - Object().OffsetMax()) > 0.01f)
            Object().SetOffsetMax(corner);
    }
};

REGISTER_COMPONENT(SafeArea);

} // namespace engine
