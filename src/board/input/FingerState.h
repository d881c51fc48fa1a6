#pragma once

#include "common/GenericState.h"
#include "engine/Forward.h"
#include "engine/Math.h"

namespace thicket {

// What one finger is doing on a play field: the board or the bottles. Positions are screen positions.
class FingerState : public GenericState {
public:
    explicit FingerState(int fingerId)
        : fingerId(fingerId)
    {
    }

    int FingerId() const { return fingerId; }
    // The finger is in the middle of a drag or of a tap.
    virtual bool IsActive() const = 0;
    virtual void OnTouchDown(engine::Vec2 /*pos*/, bool /*insideGameField*/) {}
    virtual void OnTouchUp(engine::Vec2 /*pos*/, bool /*insideGameField*/) {}
    virtual void OnTouchMove(engine::Vec2 /*pos*/) {}

protected:
    bool IsStillTouching() const;
    // A selection marker appears in full glow, instead of building up; its satellites start their orbit afresh.
    static void WarmUpMarker(engine::SceneObject& marker, float seconds);

    int fingerId;
};

} // namespace thicket
