/*
 * Starts a headless application, hangs a CutSceneManager on the main model and steps frames until
 * its routine has ended, an error is logged as uncaught or the frames run out.
 */
#include "screenshots/Screenshots.h"

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "screenshots/CutSceneManager.h"
#include "shell/Application.h"
#include "shell/MainModel.h"

#include <stdexcept>

namespace thicket {
namespace {

// The flag is set only if `work` ends without an exception. `isDone` must outlive the routine.
engine::Routine NoteEnd(engine::Routine work, bool* isDone)
{
    co_await std::move(work);
    *isDone = true;
}

} // namespace

void TakeScreenshots(int width, int height)
{
    // 600 seconds at 60 frames each make 36000 frames.
    constexpr int Fps = 60, MostFrames = 600 * Fps;
    bool isDone = false;
    Application application{ApplicationOptions::Headless()};
    application.StepToTitleScreen();

    // Counted after start-up, so only errors from the staging stop the loop.
    const int uncaughtBefore = engine::Log::UncaughtCount();
    auto& manager = MainModel::Instance().Object().AddComponent<CutSceneManager>();
    manager.StartRoutine(NoteEnd(manager.CreateScreenshots(width, height, false), &isDone));
    for (int frame = 0; frame < MostFrames; ++frame) {
        application.Step(1.0f / Fps);
        if (engine::Log::UncaughtCount() != uncaughtBefore)
            throw std::runtime_error("stopped by the error above");
        if (isDone)
            return;
    }
    throw std::runtime_error("a board does not come to rest");
}

} // namespace thicket
