#pragma once

#include "engine/Curve.h"
#include "engine/Routine.h"
#include "engine/scene/Component.h"

#include <string>

namespace thicket {

// Bends the text on its object along a curve, for a title. The curve runs from 0 at the text's left end to 1 at its
// right end, and its value times the scale lifts the characters.
class WarpTextExample final : public engine::Component {
public:
    engine::Curve VertexCurve{{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}};

    float CurveScale() const { return curveScale; }
    void SetCurveScale(float value) { curveScale = value; }
    static engine::Curve CopyAnimationCurve(const engine::Curve& curve) { return curve; }

    void Read(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Restart();
    engine::Routine WarpText();
    void Bend();

    engine::Text* m_TextComponent = nullptr;
    float curveScale = 1;
    bool isWarping = false;
    float oldCurveScale = 0;
    std::string oldText;
};

} // namespace thicket
