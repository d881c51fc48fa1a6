/*
 * Runs scripts against one application and moves it on frame by frame. Each line of a script
 * becomes a command that acts through the driver, and waits and the board hand move the game
 * through the same `Step`. After each step the driver notes the level on the board, so that later
 * commands can still reach it from the screens that follow.
 */
#include "drive/Driver.h"

#include "board/GameContext.h"
#include "drive/Commands.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "platform/services/local/LocalServices.h"
#include "shell/MainModel.h"

#include <istream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace thicket {

// `options` is initialised first, since the application and the generator are built from it. The
// hand's callback holds `this`, so a driver must stay where it was built.
Driver::Driver(DriverOptions driverOptions)
    : options(std::move(driverOptions))
    , application(std::make_unique<Application>(options.Game))
    , hand([this] { Step(); })
    , chance(options.Game.Seed)
{
    Step();
}

Driver::~Driver() = default;

void Driver::Run(std::istream& script)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Execute(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

void Driver::Run(std::string_view script)
{
    std::istringstream lines{std::string{script}};
    Run(lines);
}

void Driver::Execute(const std::string& line)
{
    Arguments arguments{line};
    // `IsEmpty` is asked first: it rules out a blank line, in which the search would find no
    // character to index.
    if (arguments.IsEmpty() || line[line.find_first_not_of(" \t")] == '#')
        return;

    // The count is compared across the command, so that an uncaught error fails the command during
    // which it was raised and not those after it.
    const int uncaughtBefore = engine::Log::UncaughtCount();
    FindCommand(arguments.Word())(*this, arguments);
    if (!arguments.IsEmpty())
        throw std::invalid_argument("too many arguments");
    if (engine::Log::UncaughtCount() != uncaughtBefore)
        throw std::runtime_error("the game raised an error that nothing caught");
}

void Driver::Step()
{
    constexpr float ShortestJitter = 1.0f / 240, LongestJitter = 1.0f / 15;
    application->Step(options.Fps > 0 ? 1.0f / static_cast<float>(options.Fps)
                                      : chance.Range(ShortestJitter, LongestJitter));
    NoteLevel();
}

void Driver::NoteLevel()
{
    if (GameContext* level = BoardHand::Level())
        lastLevel = level->weak_from_this();
}

void Driver::Wait(double seconds)
{
    // Frame times add up with small errors. `Wait(0.25)` at 60 frames a second means 15 frames; a
    // sum that falls just short of 0.25 would play a 16th without this slack.
    constexpr double Rounding = 1e-4;
    for (const double end = engine::Time::RealTime() + seconds - Rounding; engine::Time::RealTime() < end;)
        Step();
}

void Driver::Restart()
{
    // The old game's level must not be taken for one of the new game.
    lastLevel.reset();
    application->Restart();
    Step();
}

void Driver::FinishStartUp()
{
    if (!MainModel::Instance().AdSupport && !hand.WaitUntil([] { return MainModel::Instance().IsMainMenuState(); }))
        throw std::runtime_error("the title screen does not come");

    // Consent is not asked during a level, so an answer that is scripted gets its few frames before one starts.
    constexpr double ConsentFlowSeconds = 0.5;
    if (MainModel::Instance().IsMainMenuState()
        && platform::LocalServices::Current().Decisions.HasScript(platform::Step::ConsentForm))
        Wait(ConsentFlowSeconds);
}

engine::Vec2 PressPointOf(const engine::SceneObject& widget)
{
    if (!widget.IsActiveInHierarchy())
        throw std::runtime_error("it is hidden");
    const auto point = engine::EventSystem::ScreenPoint(widget, widget.LocalRect().Center());
    if (!point || !engine::Rect{{0, 0}, engine::Screen::Size()}.Contains(*point))
        throw std::runtime_error("it is off the screen");

    // The touch may land on a part of the widget, such as a label on a button, so anything within
    // it counts as the widget.
    const engine::SceneObject* hit = engine::EventSystem::HitTest(*point);
    if (!hit)
        throw std::runtime_error("it takes no touches");
    if (!hit->IsWithin(widget))
        throw std::runtime_error("it is covered by " + hit->Path());
    return *point;
}

} // namespace thicket
