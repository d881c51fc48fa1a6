#pragma once

#include "effects/pools/EffectPool.h"

namespace thicket {

// One copy of an effect made of particle systems. The systems' names say what it may do with them: "-..." keeps its
// colour, "#..." emits from a sprite, "...~" loops, and "...%v" and "...%h" span the screen's height and width.
class ParticleSystemController final : public IUnmanagedPoolItem {
public:
    ParticleSystemController(engine::SceneObject& sceneObject, float playbackSpeed, bool keepsAlpha, float scaleSize,
                             float scaleFactor);

    void ActivateManaged(engine::Vec2 position, std::optional<engine::Color> color, float speed);
    void Reset(engine::SceneObject* defaultParent);

    void SetParent(engine::SceneObject* parentTransform) override;
    void SetColor(engine::Color color) override;
    void SetScale(float x, float y) override;
    void SetSprite(const engine::Sprite*) override {}
    void SetSpriteShape(const engine::SpriteRenderer* spriteRenderer) override;
    void Activate(engine::Vec2 pos) override;
    void Hide() override;
    void PrintDebugInfo() const override;
    engine::SceneObject& Transform() const override { return SceneObject; }
    std::span<engine::ParticleSystem* const> Systems() const override { return systems; }
    std::span<const engine::Vec2> DefaultScale() const override { return defaultScale; }

    engine::SceneObject& SceneObject;
    std::vector<engine::ParticleSystem*> ColoredSystems, SpriteShapeSystems, VertScaleSystems, HorzScaleSystems;
    engine::Color CurrentColor{0, 0, 0, 0};
    float CurrentSpeed;
    // What is left of a managed play.
    float Duration = 0;

private:
    void SpanScreen();

    std::vector<engine::ParticleSystem*> systems;
    std::vector<engine::Vec2> defaultScale;
    bool keepAlpha;
    float originalRotation;
    const engine::SpriteRenderer* defaultSprite = nullptr;
    float fullScreenScaleSize, fullScreenScaleFactor;
};

class ParticleSystemPool final : public EffectPool<ParticleSystemController> {
public:
    static constexpr int InstancesPerFrame = 16;

    const engine::Template* Effect = nullptr;
    float PlaybackSpeed = 1;
    bool InfiniteDuration = false;
    bool KeepAlpha = false;
    // The pool does not play it: whoever starts an effect plays its sound.
    const engine::AudioClip* Sound = nullptr;
    // Their product is the thickness of a system that spans the screen.
    float FullScreenScaleSize = 1, FullScreenScaleFactor = 1;

    void Read(engine::Fields& fields) override;
    engine::Routine Initialize(engine::SceneObject* parent) override;
    void SafetyCheckPool() const override;

private:
    std::unique_ptr<ParticleSystemController> MakeInstance() override;
    void Play(ParticleSystemController& instance, engine::Vec2 position, std::optional<engine::Color> color) override;
    bool Age(ParticleSystemController& instance, float deltaTime) override;
    void Reset(ParticleSystemController& instance) override { instance.Reset(defaultParent); }

    engine::SceneObject* defaultParent = nullptr;
};

} // namespace thicket
