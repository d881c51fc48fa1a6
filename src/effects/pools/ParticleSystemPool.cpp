/*
 * Wraps each copy of a particle effect in a controller that sorts its systems into lists by name
 * once, then reuses those lists on each play. A managed play goes from the pool through
 * ActivateManaged, which sizes, tints, sets the speed and then starts the systems; Age counts the
 * copy's time down and Reset returns it to its starting pose. Colour and speed are remembered
 * between plays and are not undone by Reset, so an unchanged value is not written again. The pool
 * must have its parent before it is filled, because new copies are made under it.
 */
#include "effects/pools/ParticleSystemPool.h"

#include "common/DebugExt.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "shell/MainModel.h"

namespace thicket {

REGISTER_COMPONENT(ParticleSystemPool);

using engine::ParticleSystem;

// The name tests are independent, so one system can be in several lists: "#glow%v" emits from a
// sprite and also spans the height. The pointers are gathered once, so systems added to the object
// later are not driven.
ParticleSystemController::ParticleSystemController(engine::SceneObject& sceneObject, float playbackSpeed,
                                                   bool keepsAlpha, float scaleSize, float scaleFactor)
    : SceneObject(sceneObject)
    , CurrentSpeed(playbackSpeed)
    , systems(sceneObject.GetComponentsInChildren<ParticleSystem>(true))
    , keepAlpha(keepsAlpha)
    , originalRotation(sceneObject.LocalRotation())
    , fullScreenScaleSize(scaleSize)
    , fullScreenScaleFactor(scaleFactor)
{
    for (ParticleSystem* system : systems) {
        system->SimulationSpeed = playbackSpeed;
        system->Looping = Loops(*system);
        system->PlayOnEnable = false;
        // Kept in step with systems: entry i is the scale that Reset gives back to systems[i].
        defaultScale.push_back(system->Object().LocalScale());

        if (!KeepsOwnColor(*system))
            ColoredSystems.push_back(system);
        if (system->Name().starts_with('#'))
            SpriteShapeSystems.push_back(system);
        if (system->Name().ends_with("%v"))
            VertScaleSystems.push_back(system);
        if (system->Name().ends_with("%h"))
            HorzScaleSystems.push_back(system);
    }
    // Stays null when there is no such child or it has no renderer.
    if (const engine::SceneObject* child = sceneObject.FindChild("Default Sprite"))
        defaultSprite = child->GetComponent<engine::SpriteRenderer>();
}

void ParticleSystemController::ActivateManaged(engine::Vec2 position, std::optional<engine::Color> color, float speed)
{
    SpanScreen();
    if (color)
        SetColor(*color);
    // The pool builds copies at speed 1, so with a PlaybackSpeed of 2 the first play writes every
    // system and later plays skip the loop.
    if (!IsSameSpeed(speed, CurrentSpeed)) {
        for (ParticleSystem* system : systems)
            system->SimulationSpeed = speed;
    }
    CurrentSpeed = speed;
    Activate(position);
}

// A line blast is as long as the screen, and equally thick on every screen.
void ParticleSystemController::SpanScreen()
{
    const MainModel& main = MainModel::Instance();
    // The start size gives the length and the local scale squeezes the other axis back to the
    // thickness. With a height of 10 and a thickness of 1, the x scale is 0.1, and 10 * 0.1 is 1
    // again. On a 1080 by 1920 screen the width is 10 * 1080 / 1920 = 5.625.
    const float thickness = fullScreenScaleFactor * fullScreenScaleSize;
    const float height = main.FullScreenEffectHeight;
    const float width = height * main.ScreenWidth / main.ScreenHeight;
    for (ParticleSystem* system : VertScaleSystems) {
        system->SetStartSize(height);
        system->Object().SetLocalScale({thickness / height, 1});
    }
    for (ParticleSystem* system : HorzScaleSystems) {
        system->SetStartSize(width);
        system->Object().SetLocalScale({1, thickness / width});
    }
}

// Undoes what a user may have changed through SetParent, SetScale and SetSpriteShape. CurrentColor
// and CurrentSpeed stay, since the systems keep those values too and the next play compares
// against them.
void ParticleSystemController::Reset(engine::SceneObject* defaultParent)
{
    SceneObject.SetParent(defaultParent, true);
    SceneObject.SetLocalRotation(originalRotation);
    SceneObject.SetLocalScale(1);
    for (ParticleSystem* system : SpriteShapeSystems)
        system->SpriteShape = defaultSprite;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        systems[i]->Object().SetLocalScale(defaultScale[i]);
        systems[i]->Stop();
        systems[i]->Clear();
    }
    SceneObject.SetActive(false);
}

void ParticleSystemController::SetParent(engine::SceneObject* parentTransform)
{
    SceneObject.SetParent(parentTransform);
}

void ParticleSystemController::SetColor(engine::Color color)
{
    if (IsSameColor(color, CurrentColor))
        return;
    // With keepAlpha only the red, green and blue change. CurrentColor still records the colour
    // that was asked for, so the same request is recognised next time.
    for (ParticleSystem* system : ColoredSystems)
        system->Color = keepAlpha ? color.WithAlpha(system->Color.A) : color;
    CurrentColor = color;
}

// Replaces the scale of every system, including those that SpanScreen has stretched. It lasts
// until the next Reset or managed play changes it.
void ParticleSystemController::SetScale(float x, float y)
{
    for (const ParticleSystem* system : systems)
        system->Object().SetLocalScale({x, y});
}

void ParticleSystemController::SetSpriteShape(const engine::SpriteRenderer* spriteRenderer)
{
    for (ParticleSystem* system : SpriteShapeSystems) {
        // Only a warning: the shape is set all the same, and Reset then puts null in its place.
        if (!defaultSprite) {
            DebugExt::LogWarning("Setting sprite renderer, while there is no \"Default Sprite\" in the effect "
                                     + SceneObject.Name(),
                                 DebugErrorCode::ParticleSystemControllerNoDefaultSprite);
        }
        system->SpriteShape = spriteRenderer;
    }
}

void ParticleSystemController::Activate(engine::Vec2 pos)
{
    // The position is relative to the current parent, and is set before anything plays so that
    // emission begins at the new place.
    SceneObject.SetLocalPosition(pos);
    SceneObject.SetActive(true);
    for (ParticleSystem* system : systems) {
        system->Rewind();
        system->Play();
    }
}

void ParticleSystemController::Hide()
{
    SceneObject.SetActive(false);
}

void ParticleSystemController::PrintDebugInfo() const
{
    DebugExt::Log("ParticleSystemController: " + SceneObject.Name());
}

void ParticleSystemPool::Read(engine::Fields& fields)
{
    EffectPool::Read(fields);
    READ_FIELD(fields, Effect);
    READ_OPTIONAL(fields, PlaybackSpeed);
    READ_OPTIONAL(fields, InfiniteDuration);
    READ_OPTIONAL(fields, KeepAlpha);
    READ_OPTIONAL(fields, Sound);
    READ_OPTIONAL(fields, FullScreenScaleSize);
    READ_OPTIONAL(fields, FullScreenScaleFactor);
}

engine::Routine ParticleSystemPool::Initialize(engine::SceneObject* parent)
{
    // MakeInstance reads this while Fill runs, so it must be set first.
    defaultParent = parent;
    return Fill(InstancesPerFrame);
}

void ParticleSystemPool::SafetyCheckPool() const
{
    WarnIfShort(FreeCount(), *Effect, DebugErrorCode::ParticleSystemPoolInstanceCount);
}

std::unique_ptr<ParticleSystemController> ParticleSystemPool::MakeInstance()
{
    return std::make_unique<ParticleSystemController>(MakeInactiveCopy(*Effect, defaultParent), 1, KeepAlpha,
                                                      FullScreenScaleSize, FullScreenScaleFactor);
}

void ParticleSystemPool::Play(ParticleSystemController& instance, engine::Vec2 position,
                              std::optional<engine::Color> color)
{
    instance.ActivateManaged(position, color, PlaybackSpeed);
    // Each play restarts the countdown from the pool's own duration.
    instance.Duration = Duration;
}

bool ParticleSystemPool::Age(ParticleSystemController& instance, float deltaTime)
{
    // An infinite effect stops at the first test, so its countdown does not run. Otherwise a
    // duration of 1 with steps of 0.25 is over on the fourth call.
    return !InfiniteDuration && (instance.Duration -= deltaTime) <= 0;
}

} // namespace thicket
