#pragma once

#include "engine/ui/Controls.h"

namespace engine {

// Shows a part of a taller child, clipped to its own rectangle, and scrolls it by drag, inertia and the wheel.
class ScrollView : public PointerTarget {
public:
    // Raised in a frame in which the content has moved, whoever moved it.
    Event<Vec2> ValueChanged;

    SceneObject& Content() const { return *content; }
    // y is 0 at the bottom of the content and 1 at its top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { velocity = 0; }

    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag() { isDragging = false; }
    bool IsDragging() const { return isDragging; }
    void TurnWheel(float notches);

    bool ClipsChildren() const override { return true; }
    void Read(Fields& fields) override;
    void OnDisable() override;
    void Update(float) override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }

private:
    struct Range {
        float Low, High;
    };
    Range ContentRange() const;
    void MoveContentTo(float y);

    SceneObject* content = nullptr;
    float velocity = 0, lastY = 0, grabOffset = 0;
    bool isDragging = false;
};

} // namespace engine
