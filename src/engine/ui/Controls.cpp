/*
 * Implements the widgets' state and how it shows: a pressable eases its object's Squash, a toggle
 * switches its check mark on and off, and a slider moves the anchors of its fill.
 */
#include "engine/ui/Controls.h"

#include "engine/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_COMPONENT(Blocker);
REGISTER_COMPONENT(EventTrigger);
REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Slider);

void Pressable::Read(Fields& fields)
{
    READ_OPTIONAL(fields, PressedScale);
}

void Pressable::OnDisable()
{
    fingers = 0;
    Object().Squash = 1;
}

void Pressable::Update(float)
{
    constexpr float ScalePerSecond = 1.6f;
    const float step = ScalePerSecond * Time::UnscaledDeltaTime();
    float& squash = Object().Squash;
    // Moves towards the target by at most one step, so going from 1 to 0.92 takes 0.05 seconds.
    squash = std::clamp(fingers > 0 ? PressedScale : 1, squash - step, squash + step);
}

Image* Button::GetImage() const
{
    return Object().GetComponent<Image>();
}

void Toggle::SetIsOn(bool on)
{
    if (on == isOn)
        return;
    // The state changes before the event, so listeners already read the new value from IsOn.
    SetIsOnWithoutNotify(on);
    ValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    isOn = on;
    if (checkMark)
        checkMark->SetActive(on);
}

void Toggle::Read(Fields& fields)
{
    Pressable::Read(fields);
    fields.Optional("CheckMark", checkMark);
    fields.Optional("IsOn", isOn);
    // Brings the check mark into line even if the description has no IsOn.
    SetIsOnWithoutNotify(isOn);
}

void Slider::SetValue(float newValue)
{
    value = Clamp01(newValue);
    if (fill)
        fill->SetAnchors({0, 0}, {value, 1});
}

void Slider::Read(Fields& fields)
{
    fields.Required("Fill", fill);
    // Taken as it stands; Awake passes it through SetValue, which clamps it and places the fill.
    fields.Optional("Value", value);
}

} // namespace engine
