/*
 * Plays copies of a sprite and animator effect and reuses them. The pool makes inactive copies at
 * start-up; a managed play tints one, sets its speed, shows it and counts its Duration down until
 * the base class resets it. An unmanaged copy is driven by its owner through the same controller,
 * without the countdown. Tint and speed stay on a copy between plays, and CurrentColor and
 * CurrentSpeed record them so that equal values are not written again.
 */
#include "effects/pools/AnimatedSpritePool.h"

#include "common/DebugExt.h"
#include "common/Rnd.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace thicket {

REGISTER_COMPONENT(AnimatedSpritePool);

// ColoredSprites starts as a copy of Sprites, which must therefore be declared before it. The
// rotation and scale are recorded here, before an owner can change them, for Reset to restore.
AnimatedSpriteController::AnimatedSpriteController(engine::SceneObject& sceneObject, bool startsAtRandom)
    : SceneObject(sceneObject)
    , Sprites(sceneObject.GetComponentsInChildren<engine::SpriteRenderer>(true))
    , ColoredSprites(Sprites)
    , Animators(sceneObject.GetComponentsInChildren<engine::Animator>(true))
    , randomStart(startsAtRandom)
    , originalRotation(sceneObject.LocalRotation())
    , originalScale(sceneObject.LocalScale())
    , particleRenderers(sceneObject.GetComponentsInChildren<engine::ParticleSystem>(true))
{
    std::erase_if(ColoredSprites, [](const engine::SpriteRenderer* sprite) { return KeepsOwnColor(*sprite); });
}

void AnimatedSpriteController::ActivateManaged(engine::Vec2 position, std::optional<engine::Color> color, float speed)
{
    // Without a colour the copy keeps the tint of its previous play.
    if (color)
        SetColor(*color);
    // CurrentSpeed starts at 0, so a first play at speed 1 does reach the animators.
    if (!IsSameSpeed(speed, CurrentSpeed)) {
        for (engine::Animator* animator : Animators)
            animator->Speed = speed;
    }
    CurrentSpeed = speed;
    Activate(position);
}

void AnimatedSpriteController::Reset()
{
    for (engine::Animator* animator : Animators)
        animator->StopPlayback();
    SceneObject.SetActive(false);
    SceneObject.SetLocalRotation(originalRotation);
    SceneObject.SetLocalScale(originalScale);
}

void AnimatedSpriteController::SetParent(engine::SceneObject* parentTransform)
{
    SceneObject.SetParent(parentTransform);
}

void AnimatedSpriteController::SetColor(engine::Color color)
{
    if (IsSameColor(color, CurrentColor))
        return;
    for (engine::SpriteRenderer* sprite : ColoredSprites)
        sprite->Color = color;
    CurrentColor = color;
}

void AnimatedSpriteController::SetScale(float x, float y)
{
    SceneObject.SetLocalScale({x, y});
}

void AnimatedSpriteController::SetSprite(const engine::Sprite* sprite)
{
    // With several renderers just the first one changes; with none, at(0) throws.
    if (Sprites.size() != 1)
        DebugExt::LogError("Sprites.Length != 1", DebugErrorCode::Ignore);
    Sprites.at(0)->Sprite = sprite;
}

void AnimatedSpriteController::Activate(engine::Vec2 pos)
{
    // Undoes an earlier Hide, which Reset leaves in force.
    SetVisible(true);
    SceneObject.SetLocalPosition(pos);
    SceneObject.SetActive(true);
    // With a random start each animator draws its own starting point, so copies shown together do
    // not move in step.
    for (engine::Animator* animator : Animators)
        animator->Play("Main", randomStart ? Rnd::Value(RndType::Aesthetic) : 0);
}

void AnimatedSpriteController::Hide()
{
    SetVisible(false);
}

void AnimatedSpriteController::SetVisible(bool isVisible)
{
    for (engine::SpriteRenderer* sprite : Sprites)
        sprite->SetEnabled(isVisible);
    // After Hide, a system named "smoke~" stops being drawn, while one named "spark" stays
    // visible.
    for (engine::ParticleSystem* particles : particleRenderers)
        particles->RendererEnabled = isVisible || !Loops(*particles);
}

void AnimatedSpriteController::PrintDebugInfo() const
{
    DebugExt::Log("AnimatedSpriteController: " + SceneObject.Name());
}

void AnimatedSpritePool::Read(engine::Fields& fields)
{
    EffectPool::Read(fields);
    READ_FIELD(fields, Template);
    READ_OPTIONAL(fields, PlaybackSpeed);
    READ_OPTIONAL(fields, InfiniteDuration);
    READ_OPTIONAL(fields, RandomStart);
    READ_OPTIONAL(fields, PreferredParent);
}

engine::Routine AnimatedSpritePool::Initialize(engine::SceneObject* parent)
{
    // Must be set before Fill runs, because MakeInstance reads it. For 20 copies Fill makes 1,
    // then 16, then 3, with a frame between the batches.
    defaultParent = parent;
    return Fill(InstancesPerFrame);
}

void AnimatedSpritePool::SafetyCheckPool() const
{
    WarnIfShort(FreeCount(), *Template, DebugErrorCode::AnimatedSpritePoolInstanceCount);
}

std::unique_ptr<AnimatedSpriteController> AnimatedSpritePool::MakeInstance()
{
    return std::make_unique<AnimatedSpriteController>(MakeInactiveCopy(*Template, defaultParent), RandomStart);
}

void AnimatedSpritePool::Play(AnimatedSpriteController& instance, engine::Vec2 position,
                              std::optional<engine::Color> color)
{
    instance.ActivateManaged(position, color, PlaybackSpeed);
    instance.Duration = Duration;
}

bool AnimatedSpritePool::Age(AnimatedSpriteController& instance, float deltaTime)
{
    // An infinite play is never counted down and stays active until Cleanup. Otherwise a Duration
    // of 1 with steps of 0.25 ends on the fourth update.
    return !InfiniteDuration && (instance.Duration -= deltaTime) <= 0;
}

} // namespace thicket
