#pragma once

#include "engine/Curve.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Code that belongs to one state of the animator on its object. A subclass that overrides Read calls this one.
class StateBehaviour : public Component {
public:
    std::string State;

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&, float /*normalizedTime*/) {}

    void Read(Fields& fields) override;
};

// Moves its object and those below it through named states, each a set of curves over the state's duration.
// Whenever its object becomes active it starts again with its first state.
class Animator : public Component {
public:
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Alpha, Frame };

    float Speed = 1;

    // Throws for a name that no state has. The behaviours hear of the change in the animator's next update.
    void Play(std::string_view stateName, float normalizedTime = 0);
    // Holds the present pose until the next Play.
    void StopPlayback() { isPlaying = false; }
    const std::string& CurrentState() const { return states[current].Name; }
    bool IsInState(std::string_view stateName) const { return CurrentState() == stateName; }
    // 0 at the start of the state and 1 at its end; it goes on counting in a state that loops or has no successor.
    float NormalizedTime() const { return static_cast<float>(progress); }

    void Read(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    struct Track {
        SceneObject* Target = nullptr;
        Property Changes = Property::X;
        Curve Values;
        std::vector<const Sprite*> Frames;

        void Read(Fields& fields);
        void Apply(float time) const;
    };

    struct State {
        std::string Name, Next;
        float Duration = 1;
        bool Loop = false;
        std::vector<Track> Tracks;

        void Read(Fields& fields);
    };

    int IndexOf(std::string_view stateName) const;
    void Enter(int state, double normalizedTime);
    void Pose();
    void NotifyBehaviours();

    std::vector<State> states;
    std::vector<StateBehaviour*> behaviours;
    int current = 0;
    double progress = 0;
    bool isPlaying = false, isEntryPending = false, isAtRest = false, unscaled = false;
};

std::span<const EnumName<Animator::Property>> NamesOf(Animator::Property);

} // namespace engine
