#pragma once

#include "common/Point.h"
#include "engine/Forward.h"
#include "engine/Math.h"

#include <functional>

namespace thicket {

class GameContext;

// A player's finger on the board. It reports touches to the engine as the window does, and runs the frames between.
class BoardHand {
public:
    using StepFrame = std::function<void()>;

    static constexpr int FingerId = 0;
    // Seconds of game time. No cascade lasts nearly this long.
    static constexpr double Patience = 120;

    explicit BoardHand(StepFrame stepFrame);

    // The level on the current screen, if any.
    static GameContext* Level();
    static engine::Vec2 ScreenPoint(Point cell);
    // The board is at rest, and a touch would be heard.
    static bool IsBoardReady();

    void Step() const { stepFrame(); }
    // False when the condition has not come true within the hand's patience.
    bool WaitUntil(const std::function<bool()>& condition) const;
    // Waits for the board to be ready or, on a screen that takes no moves, at rest.
    bool Settle() const;

    void TapCell(Point cell) const;
    void TapWidget(const engine::SceneObject& widget) const;
    void Swap(Point from, Point to) const;

private:
    void Drag(engine::Vec2 from, engine::Vec2 to) const;

    StepFrame stepFrame;
};

} // namespace thicket
