/*
 * Bends a text by moving and turning its glyphs along a curve. A routine started on enabling
 * compares the scale and the text with the last ones it used in each frame, and lays out and bends
 * the glyphs when either differs. Restart forgets those values to force a fresh pass.
 */
#include "effects/extras/WarpTextExample.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace thicket {

REGISTER_COMPONENT(WarpTextExample);

namespace {

// How far along the curve to look for its slope.
constexpr float SlopeStep = 0.0001f;

} // namespace

void WarpTextExample::Read(engine::Fields& fields)
{
    READ_OPTIONAL(fields, VertexCurve);
    fields.Optional("CurveScale", curveScale);
    m_TextComponent = Object().GetComponent<engine::Text>();
    if (!m_TextComponent)
        fields.Fail("there is no Text on the object to bend");
}

void WarpTextExample::OnEnable()
{
    Restart();
}

void WarpTextExample::Start()
{
    Restart();
}

void WarpTextExample::OnDisable()
{
    StopAllRoutines();
    isWarping = false;
}

void WarpTextExample::Restart()
{
    oldCurveScale = 0;
    oldText.clear();
    // OnEnable and Start both come here; the flag keeps a second routine from running beside the
    // first.
    if (!std::exchange(isWarping, true))
        StartRoutine(WarpText());
}

engine::Routine WarpTextExample::WarpText()
{
    while (true) {
        if (curveScale != oldCurveScale || m_TextComponent->Value() != oldText) {
            oldCurveScale = curveScale;
            oldText = m_TextComponent->Value();
            // Bend adds to the positions it finds, so without a fresh layout the lifts would pile
            // up.
            m_TextComponent->Rearrange();
            Bend();
        }
        co_await engine::NextFrame{};
    }
}

// Each character is lifted and turned about the middle of its baseline.
void WarpTextExample::Bend()
{
    const engine::Rect bounds = m_TextComponent->Bounds();
    const float width = bounds.Max.x - bounds.Min.x;
    if (width <= 0)
        return;

    for (engine::PlacedGlyph& glyph : m_TextComponent->Glyphs()) {
        const float halfWidth = glyph.Advance / 2;
        // In a text 200 wide starting at 0, a glyph at 40 with an advance of 20 has its middle at
        // 50, which is 0.25 along the curve.
        const float along = (glyph.Origin.x + halfWidth - bounds.Min.x) / width;
        const float height = VertexCurve.Evaluate(along);
        const float rise = VertexCurve.Evaluate(along + SlopeStep) - height;
        glyph.Rotation = engine::AngleOf({width * SlopeStep, rise * curveScale});
        // Goes to the lifted middle, then back half an advance in the turned direction. At a
        // rotation of 0 the halves cancel and the lift alone remains.
        glyph.Origin += engine::Vec2{halfWidth, height * curveScale} - engine::Direction(glyph.Rotation) * halfWidth;
    }
}

} // namespace thicket
