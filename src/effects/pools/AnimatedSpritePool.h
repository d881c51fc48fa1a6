#pragma once

#include "effects/pools/EffectPool.h"

namespace thicket {

// One copy of an effect made of sprites and animators, each of which has a state "Main".
// A sprite whose name starts with "-" keeps its own colour.
class AnimatedSpriteController final : public IUnmanagedPoolItem {
public:
    AnimatedSpriteController(engine::SceneObject& sceneObject, bool startsAtRandom);

    void ActivateManaged(engine::Vec2 position, std::optional<engine::Color> color, float speed);
    void Reset();

    void SetParent(engine::SceneObject* parentTransform) override;
    void SetColor(engine::Color color) override;
    void SetScale(float x, float y) override;
    void SetSprite(const engine::Sprite* sprite) override;
    void SetSpriteShape(const engine::SpriteRenderer*) override {}
    void Activate(engine::Vec2 pos) override;
    // Hides the sprites and the looping particles, and lets a burst finish.
    void Hide() override;
    void PrintDebugInfo() const override;
    engine::SceneObject& Transform() const override { return SceneObject; }
    std::span<engine::ParticleSystem* const> Systems() const override { return {}; }
    std::span<const engine::Vec2> DefaultScale() const override { return {}; }

    engine::SceneObject& SceneObject;
    std::vector<engine::SpriteRenderer*> Sprites, ColoredSprites;
    std::vector<engine::Animator*> Animators;
    engine::Color CurrentColor{0, 0, 0, 0};
    float CurrentSpeed = 0;
    // What is left of a managed play.
    float Duration = 0;

private:
    void SetVisible(bool isVisible);

    bool randomStart;
    float originalRotation;
    engine::Vec2 originalScale;
    std::vector<engine::ParticleSystem*> particleRenderers;
};

class AnimatedSpritePool final : public EffectPool<AnimatedSpriteController> {
public:
    static constexpr int InstancesPerFrame = 16;

    const engine::Template* Template = nullptr;
    float PlaybackSpeed = 1;
    bool InfiniteDuration = false;
    bool RandomStart = false;
    // Where start-up puts the instances instead of the play field.
    engine::SceneObject* PreferredParent = nullptr;

    void Read(engine::Fields& fields) override;
    engine::Routine Initialize(engine::SceneObject* parent) override;
    void SafetyCheckPool() const override;

private:
    std::unique_ptr<AnimatedSpriteController> MakeInstance() override;
    void Play(AnimatedSpriteController& instance, engine::Vec2 position, std::optional<engine::Color> color) override;
    bool Age(AnimatedSpriteController& instance, float deltaTime) override;
    void Reset(AnimatedSpriteController& instance) override { instance.Reset(); }

    engine::SceneObject* defaultParent = nullptr;
};

} // namespace thicket
