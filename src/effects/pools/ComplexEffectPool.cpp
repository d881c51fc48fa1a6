/*
 * Pools effects that need no control beyond being placed and switched on. Copies are made without
 * a parent, a batch per frame, and a managed play activates one and counts its ActivationTime up
 * to the pool's Duration. Reset then switches the copy off and detaches it, ready for the next
 * play.
 */
#include "effects/pools/ComplexEffectPool.h"

#include "common/DebugExt.h"
#include "engine/scene/Fields.h"

#include <stdexcept>

namespace thicket {

REGISTER_COMPONENT(ComplexEffectPool);

void ComplexEffectModel::SetParent(engine::SceneObject* parentTransform)
{
    SceneObject.SetParent(parentTransform);
}

void ComplexEffectModel::Activate(engine::Vec2 pos)
{
    SceneObject.SetLocalPosition(pos);
    SceneObject.SetActive(true);
    // Copies are reused, so the age must restart here; otherwise a second play would begin at its
    // full Duration and end on the next update.
    ActivationTime = 0;
}

void ComplexEffectModel::SetScale(float, float)
{
    // Throws where the base class would silently ignore the call, so a caller that relies on
    // scaling notices.
    throw std::logic_error("scaling a complex effect is not supported");
}

void ComplexEffectModel::Hide()
{
    throw std::logic_error("hiding a complex effect is not supported");
}

void ComplexEffectPool::Read(engine::Fields& fields)
{
    EffectPool::Read(fields);
    READ_FIELD(fields, Effect);
}

engine::Routine ComplexEffectPool::Initialize(engine::SceneObject*)
{
    // Lets a frame pass before the first copy is made; the parent passed in is ignored.
    co_await engine::NextFrame{};
    co_await Fill(InstancesPerFrame);
}

void ComplexEffectPool::SafeActivateManaged(engine::Vec2 position, std::optional<engine::Color> color)
{
    // The base class drops the play without a word when no copy is free, so the warning has to
    // come first.
    if (FreeCount() <= 0)
        DebugExt::LogWarning(Name() + ": pool.Count <= 0");
    EffectPool::SafeActivateManaged(position, color);
}

void ComplexEffectPool::SafetyCheckPool() const
{
    // Unlike WarnIfShort, this also reports a surplus, which arises when unmanaged requests made
    // extra copies that have since come back.
    if (FreeCount() != InstanceCount)
        DebugExt::LogWarning(Name() + ": pool.Count != InstanceCount", DebugErrorCode::ComplexEffectPoolInstanceCount);
}

std::unique_ptr<ComplexEffectModel> ComplexEffectPool::MakeInstance()
{
    engine::SceneObject& copy = MakeInactiveCopy(*Effect, nullptr);
    copy.SetLocalRotation(0);
    return std::make_unique<ComplexEffectModel>(copy);
}

void ComplexEffectPool::Play(ComplexEffectModel& instance, engine::Vec2 position, std::optional<engine::Color>)
{
    instance.Activate(position);
}

bool ComplexEffectPool::Age(ComplexEffectModel& instance, float deltaTime)
{
    return (instance.ActivationTime += deltaTime) >= Duration;
}

void ComplexEffectPool::Reset(ComplexEffectModel& instance)
{
    instance.SceneObject.SetActive(false);
    // An owner may have moved the copy under a parent; detaching it makes the next local position
    // a world position again.
    instance.SceneObject.SetParent(nullptr);
}

} // namespace thicket
