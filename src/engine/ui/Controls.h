#pragma once

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct PointerEvent {
    int FingerId = 0;
    Vec2 ScreenPosition{0};
    // In the world of the camera that draws the widget.
    Vec2 WorldPosition{0};
};

// A component whose object's rectangle catches touches and keeps them from what lies under it.
class PointerTarget : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // The finger was lifted, or a scroll view took it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The finger was lifted over the widget on which it went down.
    virtual void OnClick(const PointerEvent&) {}
};

// Catches touches and does nothing with them: the backdrop of a dialog.
class Blocker : public PointerTarget {};

// Reports the raw pointer events of its rectangle.
class EventTrigger : public PointerTarget {
public:
    using TriggerEvent = Event<const PointerEvent&>;
    TriggerEvent PointerDown, PointerUp, PointerClick;

    void OnPointerDown(const PointerEvent& event) override { PointerDown.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { PointerUp.Invoke(event); }
    void OnClick(const PointerEvent& event) override { PointerClick.Invoke(event); }
};

// A widget that gives way under the finger.
class Pressable : public PointerTarget {
public:
    float PressedScale = 0.92f;

    void Read(Fields& fields) override;
    void OnDisable() override;
    void Update(float) override;
    void OnPointerDown(const PointerEvent&) override { ++fingers; }
    void OnPointerUp(const PointerEvent&) override { fingers = std::max(0, fingers - 1); }

private:
    int fingers = 0;
};

class Button : public Pressable {
public:
    Event<> Clicked;

    // The image on the button's own object, if it has one.
    Image* GetImage() const;
    void OnClick(const PointerEvent&) override { Clicked.Invoke(); }
};

class Toggle : public Pressable {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Read(Fields& fields) override;
    void OnClick(const PointerEvent&) override { SetIsOn(!isOn); }

private:
    SceneObject* checkMark = nullptr;
    bool isOn = false;
};

// A bar that shows a value from 0 to 1 by stretching its fill over that share of the fill's parent.
class Slider : public Component {
public:
    float Value() const { return value; }
    void SetValue(float newValue);

    void Read(Fields& fields) override;
    void Awake() override { SetValue(value); }

private:
    SceneObject* fill = nullptr;
    float value = 0;
};

} // namespace engine
