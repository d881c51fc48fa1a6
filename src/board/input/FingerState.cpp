/*
 * Helpers shared by finger states: one looks a finger up in the current touches, the other runs a
 * marker's particle systems ahead before playing them.
 */
#include "board/input/FingerState.h"

#include "engine/Input.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace thicket {

bool FingerState::IsStillTouching() const
{
    // A finger missing from the list counts as lifted, just like one whose touch ended or was
    // canceled.
    return std::ranges::any_of(engine::Input::Current().Touches(), [this](const engine::Touch& touch) {
        return touch.FingerId == fingerId && touch.Phase != engine::TouchPhase::Ended
            && touch.Phase != engine::TouchPhase::Canceled;
    });
}

void FingerState::WarmUpMarker(engine::SceneObject& marker, float seconds)
{
    for (engine::ParticleSystem* system : marker.GetComponentsInChildren<engine::ParticleSystem>(false)) {
        if (system->Name().find("Sattelite") != std::string::npos)
            continue;
        system->Simulate(seconds);
        system->Play(true);
    }
}

} // namespace thicket
