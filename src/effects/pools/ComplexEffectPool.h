#pragma once

#include "effects/pools/EffectPool.h"
#include "effects/pools/FakePools.h"

namespace thicket {

// One copy of an effect that runs by itself while it is shown. It cannot be tinted, scaled or hidden.
class ComplexEffectModel final : public PassivePoolItem {
public:
    using PassivePoolItem::PassivePoolItem;

    void SetParent(engine::SceneObject* parentTransform) override;
    void Activate(engine::Vec2 pos) override;
    // Both throw.
    void SetScale(float x, float y) override;
    void Hide() override;

    // Seconds since it was shown.
    float ActivationTime = 0;
};

// Its instances live at the top of the scene, so positions are in the world.
class ComplexEffectPool final : public EffectPool<ComplexEffectModel> {
public:
    static constexpr int InstancesPerFrame = 10;

    const engine::Template* Effect = nullptr;

    void Read(engine::Fields& fields) override;
    engine::Routine Initialize(engine::SceneObject* parent) override;
    void SafeActivateManaged(engine::Vec2 position, std::optional<engine::Color> color) override;
    void SafetyCheckPool() const override;

private:
    std::unique_ptr<ComplexEffectModel> MakeInstance() override;
    void Play(ComplexEffectModel& instance, engine::Vec2 position, std::optional<engine::Color>) override;
    bool Age(ComplexEffectModel& instance, float deltaTime) override;
    void Reset(ComplexEffectModel& instance) override;
};

} // namespace thicket
