#pragma once

#include "engine/Input.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

class PointerTarget;

// Turns touches into presses, clicks and drags of widgets, before the frame's updates.
class EventSystem : public Component {
public:
    // Whether the finger, in this frame, is over (or was lifted over) a widget that catches touches.
    bool IsPointerOverObject(int fingerId) const;
    // The widget that the last touch went down on; null when it hit none.
    SceneObject* CurrentSelectedObject() const { return selected; }

    // The topmost widget that would catch a touch at this screen point.
    static SceneObject* HitTest(Vec2 screenPoint);
    // Where a point of an object under a canvas is on the screen; nothing for any other object.
    static std::optional<Vec2> ScreenPoint(const SceneObject& object, Vec2 localPoint);

    void EarlyUpdate(float) override;
    // Drops every reference to an object that is about to be freed.
    void Forget(const SceneObject& object);

private:
    struct Finger {
        int Id = 0;
        Vec2 Start{0}, Position{0};
        PointerTarget* Pressed = nullptr;
        ScrollView* Scroll = nullptr;
        bool IsDragging = false, IsLifted = false, WasLiftedOverWidget = false;
    };

    void Press(const Touch& touch);
    void Move(Finger& finger, const Touch& touch);
    void Lift(Finger& finger, const Touch& touch);
    Finger* FindFinger(int id);

    std::vector<Finger> fingers;
    SceneObject* selected = nullptr;
};

} // namespace engine
