#pragma once

#include "effects/pools/FloatingPool.h"
#include "effects/pools/IUnmanagedPool.h"

namespace thicket {

using LabelModel = FloatingModel;

// The score labels that rise from whatever was destroyed. The pool never grows.
class LabelPool final : public FloatingPool, public ILabelPool {
public:
    const engine::Template* LabelObject = nullptr;

    void Read(engine::Fields& fields) override;
    engine::Routine Initialize() override { return Fill(LabelObject); }
    void SafeActivateForTransform(std::string_view text, engine::Color color, engine::Vec2 from, engine::Vec2 to,
                                  engine::Vec2 scale, float time) override;
    void Update(float deltaTime) override { FloatingPool::Update(deltaTime); }
    void Cleanup() override { TakeAllBack(); }
    void SafetyCheckPool() const override;
    bool IsReady() const override { return isReady; }

    // The size in the world of one unit of a label's font size, at a scale of 1.
    float UnitSize = 1;
};

} // namespace thicket
