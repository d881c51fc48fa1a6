/*
 * Holds the description of a booster's strike and plays it at a set moment of an animation state.
 * Entering the state looks up the container on the animator's object and rearms the strike, and
 * the updates that follow wait for the container's EffectTime, then emit the bursts and play the
 * sound once. Read does not fill Pools, and while it is null the strike is silent. A second
 * behaviour resets and starts the particle systems below "Animation Root".
 */
#include "effects/boosters/BoosterEffectContainer.h"

#include "board/PoolContainer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Fields.h"

#include <stdexcept>

namespace thicket {

REGISTER_COMPONENT(BoosterEffectContainer);
REGISTER_COMPONENT(AnimatedEffectImpactBehavior);
REGISTER_COMPONENT(AnimatedEffectResetBehavior);

namespace {

std::vector<engine::ParticleSystem*> AnimatedSystems(const engine::Animator& animator)
{
    const engine::SceneObject* root = animator.Object().FindChild("Animation Root");
    if (!root)
        throw std::logic_error(animator.Object().Path() + " has no child \"Animation Root\"");
    return root->GetComponentsInChildren<engine::ParticleSystem>(true);
}

} // namespace

void BoosterEffectContainer::Read(engine::Fields& fields)
{
    READ_OPTIONAL(fields, ParticleSystemImpact);
    READ_OPTIONAL(fields, ParticleSystemEmitCount);
    READ_FIELD(fields, SoundImpact);
    READ_FIELD(fields, EffectTime);
    // The strike walks both lists with one index, so three systems need three counts; two empty
    // lists pass.
    if (ParticleSystemEmitCount.size() != ParticleSystemImpact.size())
        fields.Fail("ParticleSystemEmitCount needs one count for each system of ParticleSystemImpact");
}

void BoosterEffectContainer::StopAll() const
{
    for (engine::ParticleSystem* system : ParticleSystemImpact) {
        system->Stop();
        system->Clear();
    }
}

void AnimatedEffectImpactBehavior::OnStateEnter(engine::Animator& animator)
{
    container = animator.Object().GetComponent<BoosterEffectContainer>();
    if (!container)
        throw std::logic_error(animator.Object().Path() + " has no BoosterEffectContainer");
    // Rearms the strike, so that a state entered again fires again.
    strikeEmitted = false;
}

void AnimatedEffectImpactBehavior::OnStateUpdate(engine::Animator&, float normalizedTime)
{
    // With an EffectTime of 0.4, an update at 0.3 does nothing; a long frame that jumps from 0.3
    // to 0.6 still strikes, because the test is for having passed the moment.
    if (strikeEmitted || !container || normalizedTime < container->EffectTime)
        return;
    strikeEmitted = true;
    for (std::size_t i = 0; i < container->ParticleSystemImpact.size(); ++i)
        container->ParticleSystemImpact[i]->Emit(container->ParticleSystemEmitCount[i]);
    if (container->Pools)
        container->Pools->PlaySound(container->SoundImpact);
}

void AnimatedEffectResetBehavior::Read(engine::Fields& fields)
{
    StateBehaviour::Read(fields);
    READ_OPTIONAL(fields, Clear);
    READ_OPTIONAL(fields, Stop);
    READ_OPTIONAL(fields, Play);
}

void AnimatedEffectResetBehavior::OnStateEnter(engine::Animator& animator)
{
    for (engine::ParticleSystem* system : AnimatedSystems(animator)) {
        if (Stop)
            system->Stop(true);
        if (Clear)
            system->Clear();
    }
    playing = false;
}

void AnimatedEffectResetBehavior::OnStateUpdate(engine::Animator& animator, float)
{
    // Starts the systems on the first update after entry, when the stop and clear of OnStateEnter
    // have already run; `playing` then holds until the state is entered again.
    if (!Play || playing)
        return;
    for (engine::ParticleSystem* system : AnimatedSystems(animator))
        system->Play(true);
    playing = true;
}

} // namespace thicket
