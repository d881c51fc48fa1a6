/*
 * Poses objects from curves, one named state at a time. Reading checks the states, waking collects
 * the behaviours, and enabling enters the first state. Every change of state goes through Enter,
 * which poses at once but leaves the behaviours to be told by the next notification. Progress
 * counts in durations of the current state, not in seconds, so it has to be converted when the
 * state changes.
 */
#include "engine/motion/Animator.h"

#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

void ShowSprite(SceneObject& object, const Sprite* sprite)
{
    // An object with both a renderer and an image changes only the renderer; one with neither is
    // left as it is.
    if (auto* renderer = object.GetComponent<SpriteRenderer>())
        renderer->Sprite = sprite;
    else if (auto* image = object.GetComponent<Image>())
        image->Sprite = sprite;
}

} // namespace

std::span<const EnumName<Animator::Property>> NamesOf(Animator::Property)
{
    using enum Animator::Property;
    static constexpr EnumName<Animator::Property> Names[] = {{X, "X"},
                                                             {Y, "Y"},
                                                             {Scale, "Scale"},
                                                             {ScaleX, "ScaleX"},
                                                             {ScaleY, "ScaleY"},
                                                             {Rotation, "Rotation"},
                                                             {Opacity, "Opacity"},
                                                             {Alpha, "Alpha"},
                                                             {Frame, "Frame"}};
    return Names;
}

void StateBehaviour::Read(Fields& fields)
{
    READ_FIELD(fields, State);
}

void Animator::Track::Read(Fields& fields)
{
    // Without a Target in the data, the track moves the owner.
    Target = fields.Owner();
    READ_OPTIONAL(fields, Target);
    fields.Required("Property", Changes);
    fields.Required("Keys", Values);
    fields.Optional("Ease", Values.Easing);
    if (Changes == Property::Frame)
        READ_FIELD(fields, Frames);

    if (!Target)
        fields.Fail("Target is empty");
    if (Changes == Property::Frame && Frames.empty())
        fields.Fail("Frames is empty");
    if (Changes == Property::Alpha && !Target->GetRoles().Picture)
        fields.Fail("the target has no picture");
}

void Animator::Track::Apply(float time) const
{
    const float value = Values.Evaluate(time);
    switch (Changes) {
    case Property::X: Target->SetAnchoredPosition({value, Target->AnchoredPosition().y}); break;
    case Property::Y: Target->SetAnchoredPosition({Target->AnchoredPosition().x, value}); break;
    case Property::Scale: Target->SetLocalScale(value); break;
    case Property::ScaleX: Target->SetLocalScale({value, Target->LocalScale().y}); break;
    case Property::ScaleY: Target->SetLocalScale({Target->LocalScale().x, value}); break;
    case Property::Rotation: Target->SetLocalRotation(value); break;
    case Property::Opacity: Target->Opacity = value; break;
    case Property::Alpha: Target->GetRoles().Picture->Color.A = value; break;
    case Property::Frame:
        // The curve's value is cut down to a whole index, not rounded: of four frames, 2.9 shows
        // index 2, and 7 is held to index 3. The clamp needs at least one frame, which Read
        // demands.
        ShowSprite(*Target, Frames[static_cast<std::size_t>(std::clamp(value, 0.0f, Frames.size() - 1.0f))]);
        break;
    }
}

void Animator::State::Read(Fields& fields)
{
    Name = "Main";
    READ_OPTIONAL(fields, Name);
    READ_OPTIONAL(fields, Duration);
    READ_OPTIONAL(fields, Loop);
    READ_OPTIONAL(fields, Next);
    READ_OPTIONAL(fields, Tracks);
    if (Duration <= 0)
        fields.Fail("Duration must be above 0");
}

void Animator::Read(Fields& fields)
{
    READ_OPTIONAL(fields, Speed);
    fields.Optional("Unscaled", unscaled);
    fields.Required("States", states);
    if (states.empty())
        fields.Fail("an animator needs a state");
    // Checked after all states are read, as a state may name one that comes later. Update relies
    // on this and uses the index unchecked.
    for (const State& state : states) {
        if (!state.Next.empty() && IndexOf(state.Next) < 0)
            fields.Fail(fmt::format("there is no state \"{}\"", state.Next));
    }
}

void Animator::Awake()
{
    for (const auto& component : Object().Components()) {
        if (auto* behaviour = dynamic_cast<StateBehaviour*>(component.get()))
            behaviours.push_back(behaviour);
    }
}

void Animator::OnEnable()
{
    Enter(0, 0);
}

void Animator::Play(std::string_view stateName, float normalizedTime)
{
    const int state = IndexOf(stateName);
    if (state < 0)
        throw std::invalid_argument(fmt::format("{} has no animator state \"{}\"", Object().Path(), stateName));
    Enter(state, normalizedTime);
}

void Animator::Update(float deltaTime)
{
    if (!isPlaying)
        return;
    const State& state = states[current];
    // At speed 1, a step of 0.1 s in a state of 2 s adds 0.05.
    progress += (unscaled ? Time::UnscaledDeltaTime() : deltaTime) * Speed / state.Duration;
    Pose();
    NotifyBehaviours();

    if (progress >= 1 && !state.Loop && !state.Next.empty()) {
        const int next = IndexOf(state.Next);
        // Time left over carries on into the next state: a state of 0.5 s that reaches 1.2 has run
        // 0.1 s over, so a successor of 2 s starts at 0.05.
        Enter(next, (progress - 1) * state.Duration / states[next].Duration);
        NotifyBehaviours();
    }
}

int Animator::IndexOf(std::string_view stateName) const
{
    // When two states share a name, the first is found.
    const auto found = std::ranges::find(states, stateName, &State::Name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void Animator::Enter(int state, double normalizedTime)
{
    current = state;
    progress = normalizedTime;
    isPlaying = isEntryPending = true;
    // Must be cleared before posing, or a state entered after one that had run out would not show.
    isAtRest = false;
    Pose();
}

// A state that has run out leaves its targets alone, so that code can move them again.
void Animator::Pose()
{
    if (isAtRest)
        return;
    const State& state = states[current];
    // At a progress of 2.25 a looping state shows 0.25 of its curves, and any other state holds at
    // 1.
    const auto time = static_cast<float>(state.Loop ? progress - std::floor(progress) : std::min(progress, 1.0));
    for (const Track& track : state.Tracks)
        track.Apply(time);
    // Set after the tracks are applied, so the final pose is reached exactly once before the
    // targets are left alone.
    isAtRest = !state.Loop && progress >= 1;
}

void Animator::NotifyBehaviours()
{
    // Cleared before the calls, so that a behaviour which calls Play from one of them leaves the
    // new entry pending.
    const bool hasJustEntered = std::exchange(isEntryPending, false);
    for (StateBehaviour* behaviour : behaviours) {
        if (behaviour->State != CurrentState())
            continue;
        if (hasJustEntered)
            behaviour->OnStateEnter(*this);
        behaviour->OnStateUpdate(*this, NormalizedTime());
    }
}

} // namespace engine
