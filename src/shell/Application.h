#pragma once

#include "engine/Engine.h"
#include "platform/DateTime.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class VideoSession;
}

namespace thicket {

struct ApplicationOptions {
    // A headless application runs on a simulated clock and opens no links.
    engine::EngineOptions Engine;
    // Empty: a throwaway folder that is removed with the application.
    std::filesystem::path DataFolder;
    // Empty: the system's, or English when headless.
    std::string Locale;
    // Start-up leads to the bottles puzzle instead of the title screen.
    bool Bottles = false;

    // For a headless application: when its clock starts, in which time zone, and what makes one run differ from
    // another.
    platform::DateTime Now = platform::DateTime::FromCalendar(2026, 1, 1, 12);
    platform::TimeSpan ZoneOffset;
    int Seed = 1;

    static ApplicationOptions Headless();
};

// One run of the game: the engine, the device's services and the loaded scene. The game, the tools and the tests all
// start it this way. One exists at a time; making another on the same data folder afterwards is a restart.
class Application {
public:
    // Throws when there is no display or an asset is broken.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    // Plays in the window until the player leaves.
    void Run();
    // One frame of a headless application; the calendar clock moves with it.
    void Step(float seconds);
    // Drops all that is in memory and starts again on the same data folder, as after the process was killed.
    void Restart();
    // Steps through start-up. Throws when the title screen does not come.
    void StepToTitleScreen(float frameSeconds = 1.0f / 60);

    engine::Engine& Engine() { return *engine; }

private:
    class Profile;
    static std::unique_ptr<engine::VideoSession> HoldDisplay(const ApplicationOptions& options);

    engine::EngineOptions engineOptions;
    std::unique_ptr<engine::VideoSession> display;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<engine::Engine> engine;
};

// Reads "540x960" into the options; false when the text is no such size.
bool ParseScreenSize(const std::string& text, engine::EngineOptions& options);

} // namespace thicket
