#pragma once

#include "engine/Math.h"

#include <span>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0}; // on the screen
};

enum class Key { Escape, ControllerButton7 };

// Touches and keys. The window, or a test in its place, reports what happens; the game sees it in the next frame.
class Input {
public:
    static constexpr int MouseFingerId = -1;

    static Input& Current();

    // Every finger that is down or was lifted in this frame. One that was pressed and lifted within the frame
    // appears twice, in that order.
    std::span<const Touch> Touches() const { return touches; }
    bool WasPressed(Key key) const { return (pressedKeys & Bit(key)) != 0; }
    // Keeps this frame's keys from whoever asks later.
    void ConsumeKeys() { pressedKeys = 0; }
    // Notches that the mouse wheel was turned in this frame (away from the user is positive), and where.
    float Wheel() const { return wheel; }
    Vec2 WheelPosition() const { return wheelPosition; }

    void Press(int fingerId, Vec2 position);
    void Move(int fingerId, Vec2 position);
    void Release(int fingerId, Vec2 position);
    void CancelAll();
    void PressKey(Key key) { queuedKeys |= Bit(key); }
    void TurnWheel(float notches, Vec2 position);

    // Makes what was reported since the last frame current.
    void BeginFrame();

private:
    static unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }
    void Accept(const Touch& report);

    std::vector<Touch> touches, queued, down;
    unsigned pressedKeys = 0, queuedKeys = 0;
    float wheel = 0, queuedWheel = 0;
    Vec2 wheelPosition{0};
};

} // namespace engine
