#pragma once

#include "autoplay/BoardHand.h"
#include "engine/Random.h"
#include "shell/Application.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace thicket {

struct DriverOptions {
    ApplicationOptions Game = ApplicationOptions::Headless();
    // 0: every frame has another length.
    int Fps = 60;
};

// Runs the real game without a display, on a simulated clock, by the commands that docs/driver.md lists.
class Driver {
public:
    explicit Driver(DriverOptions driverOptions = {});
    ~Driver();

    // Runs one command a line. Throws std::runtime_error with the line and the reason at the first that fails.
    void Run(std::istream& script);
    void Run(std::string_view script);

    void Step();
    void Wait(double seconds);
    // Starts the game anew on the same profile, as after the process was killed.
    void Restart();
    // Does nothing once start-up is over.
    void FinishStartUp();

    // The level played last, while any screen holds it: the pause, lose and win screens do not tell theirs.
    std::shared_ptr<GameContext> LastLevel() const { return lastLevel.lock(); }
    const BoardHand& Hand() const { return hand; }
    engine::Random& Chance() { return chance; }

private:
    void Execute(const std::string& line);
    void NoteLevel();

    DriverOptions options;
    std::unique_ptr<Application> application;
    BoardHand hand;
    engine::Random chance;
    std::weak_ptr<GameContext> lastLevel;
};

// Where a finger must go to press a widget. Throws when it is hidden, covered or off the screen.
engine::Vec2 PressPointOf(const engine::SceneObject& widget);

} // namespace thicket
