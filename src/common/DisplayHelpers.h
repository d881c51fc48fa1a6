#pragma once

#include "engine/Routine.h"
#include "engine/ui/Text.h"

namespace thicket {

// Shows the frame rate in a label, measured anew every Frequency seconds.
class FpsCounter final : public engine::Component {
public:
    float Frequency = 1;
    engine::Text* Label = nullptr;

    void Read(engine::Fields& fields) override;
    void OnEnable() override { StartRoutine(Measure()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine Measure();

    int fps = 0;
};

// A label like any other, under a name of the game's own.
class TextAdv final : public engine::Text {};

// Marks an object for screenshots; it has nothing to do in a running game.
class ScreenshotHelper final : public engine::Component {
public:
    void Start() override { SetEnabled(false); }
};

} // namespace thicket
