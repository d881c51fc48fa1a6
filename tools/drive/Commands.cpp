/*
 * Carries out the commands of a driver script. A command's name is looked up in a table of plain
 * functions, which take their arguments from the line one after another and act on the driver, the
 * input or the game's records. Touches and keys are reported first and a frame is stepped after
 * them, so that the game has seen them by the time the next command runs. A command that fails
 * throws, and the driver adds the line it came from.
 */
#include "drive/Commands.h"

#include "autoplay/AutoPlayer.h"
#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/level/GameMapModel.h"
#include "bottles/BottleStates.h"
#include "drive/Driver.h"
#include "drive/GameRecords.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/scene/Scene.h"
#include "platform/Clock.h"
#include "platform/services/local/LocalServices.h"
#include "screens/level/QuitState.h"
#include "screens/level/StartPlayingState.h"
#include "shell/MainModel.h"

#include <cstdio>
#include <limits>
#include <map>

#include <fmt/format.h>

namespace thicket {

namespace {

using engine::Input;
using nlohmann::json;

std::string ScreenName()
{
    return MainModel::Instance().State()->ClassName();
}

Point Cell(Arguments& arguments)
{
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    if (x < 0 || x >= Constants::GridWidth || y < 0 || y >= Constants::GridHeight)
        throw std::out_of_range("the cell is off the board");
    return {x, y};
}

void Until(Driver& driver, Arguments& arguments)
{
    const std::string screen = arguments.Word();
    if (!driver.Hand().WaitUntil([&] { return ScreenName() == screen; }))
        throw std::runtime_error("the screen is still " + ScreenName());
}

void Settle(Driver& driver, Arguments&)
{
    if (!driver.Hand().Settle())
        throw std::runtime_error("the board does not come to rest on " + ScreenName());
}

void Swap(Driver& driver, Arguments& arguments)
{
    // Both cells come from the same stream, and C++ leaves the order of evaluating a call's
    // arguments open, so the first is read in a statement of its own.
    const Point from = Cell(arguments);
    driver.Hand().Swap(from, Cell(arguments));
}

// Pixels count from the top left, as in a screenshot.
template <void (Input::*Report)(int, engine::Vec2)>
void Finger(Driver& driver, Arguments& arguments)
{
    const int finger = arguments.Integer();
    // The input counts y from the bottom, hence the subtraction: on a screen 1000 high, y 200
    // becomes 800.
    const double x = arguments.Number();
    (Input::Current().*Report)(finger, {x, engine::Screen::Height() - arguments.Number()});
    driver.Step();
}

// The key is a template argument because a `Command` is a plain function pointer, which can carry
// no captured value.
template <engine::Key Pressed>
void PressKey(Driver& driver, Arguments&)
{
    Input::Current().PressKey(Pressed);
    driver.Step();
}

// Leaves the level in play, if there is one, the way a player would, and goes on to that screen.
void JumpTo(Driver& driver, const GameStatePtr& screen)
{
    MainModel& main = MainModel::Instance();
    if (const GameContextPtr level = driver.LastLevel(); level && !level->IsDestroyed()) {
        // `QuitState` is given the screen to go on to, and gets a frame of its own before the
        // common step below.
        main.SetState(std::make_shared<QuitState>(level, screen, true));
        driver.Step();
    } else {
        main.SetState(screen);
    }
    driver.Step();
}

void Level(Driver& driver, Arguments& arguments)
{
    driver.FinishStartUp();
    const int index = arguments.Integer();
    if (index < 0 || index >= MainModel::Instance().Map->LevelCount())
        throw std::out_of_range("there is no such level");
    JumpTo(driver, std::make_shared<StartPlayingState>(index, false, BoosterType::None));
}

void Bottles(Driver& driver, Arguments&)
{
    driver.FinishStartUp();
    JumpTo(driver, std::make_shared<bottles::BottleStartState>());
}

void ScriptService(Driver&, Arguments& arguments)
{
    const std::string service = arguments.Word();
    platform::LocalServices::Current().Decisions.Script(service, arguments.Word());
}

void PrintState(Driver&, Arguments&)
{
    fmt::print("{}\n", GameRecords::State().dump());
    // A program that reads this through a pipe would otherwise see nothing until the buffer fills.
    std::fflush(stdout);
}

void Expect(Driver&, Arguments& arguments)
{
    // The expected value is the rest of the line as JSON, so a string keeps its quotes, as in
    // `expect /screen "MapGameState"`. `at` throws for a path that does not exist, which sets it
    // apart from one that holds null.
    const json::json_pointer pointer{arguments.Word()};
    const json expected = json::parse(arguments.Rest());
    if (const json actual = GameRecords::State().at(pointer); actual != expected)
        throw std::runtime_error("it is " + actual.dump());
}

void Set(Driver&, Arguments& arguments)
{
    const json::json_pointer pointer{arguments.Word()};
    GameRecords::Set(pointer, json::parse(arguments.Rest()));
}

void MoveClock(Driver&, Arguments& arguments)
{
    platform::Clock::Advance(platform::TimeSpan::FromSeconds(arguments.Number()));
}

} // namespace

// A path that finds nothing is `std::invalid_argument`, unlike a widget that cannot be pressed
// yet. `RunJourney` tries again after `std::runtime_error` alone, so a wrong path ends it at once
// instead of using up the time limit.
void TapWidget(Driver& driver, std::string_view path)
{
    const engine::SceneObject* widget = engine::Scene::Current().Find(path);
    if (!widget)
        throw std::invalid_argument("there is no such widget");
    // The press point is worked out from the layout, which may be out of date since the last
    // frame.
    engine::Scene::Current().UpdateLayout();
    // Pressed and lifted within one frame, so that a widget that is moving cannot slip from under the finger.
    const engine::Vec2 point = PressPointOf(*widget);
    Input::Current().Press(BoardHand::FingerId, point);
    Input::Current().Release(BoardHand::FingerId, point);
    driver.Step();
}

void Autoplay(Driver& driver)
{
    // The seed is drawn from the driver's generator, so the player's choices follow from the
    // driver's seed, and a second `autoplay` in a script draws another number.
    AutoPlayer player{[&] { driver.Step(); },
                      static_cast<unsigned>(driver.Chance().Range(0, std::numeric_limits<int>::max()))};
    // A lost level is a normal end here; only getting stuck fails the command.
    if (player.Play() == AutoPlayer::Outcome::Stuck)
        throw std::runtime_error(player.StuckReason());
}

Command FindCommand(const std::string& name)
{
    // `tap` and `shot` take the rest of the line, so that their paths may contain spaces.
    static const std::map<std::string, Command> Commands = {
        {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); }},
        {"until", Until},
        {"settle", Settle},
        {"tap", [](Driver& driver, Arguments& arguments) { TapWidget(driver, arguments.Rest()); }},
        {"cell", [](Driver& driver, Arguments& arguments) { driver.Hand().TapCell(Cell(arguments)); }},
        {"swap", Swap},
        {"down", Finger<&Input::Press>},
        {"move", Finger<&Input::Move>},
        {"up", Finger<&Input::Release>},
        {"back", PressKey<engine::Key::Escape>},
        {"pad", PressKey<engine::Key::ControllerButton7>},
        {"level", Level},
        {"bottles", Bottles},
        {"autoplay", [](Driver& driver, Arguments&) { Autoplay(driver); }},
        {"journey", [](Driver& driver, Arguments& arguments) { RunJourney(driver, arguments.Integer()); }},
        {"monkey", [](Driver& driver, Arguments& arguments) { RunMonkey(driver, arguments.Number()); }},
        {"clock", MoveClock},
        {"service", ScriptService},
        {"restart", [](Driver& driver, Arguments&) { driver.Restart(); }},
        {"state", PrintState},
        {"expect", Expect},
        {"set", Set},
        {"shot", [](Driver&, Arguments& arguments) { engine::Screen::Capture().SavePng(arguments.Rest()); }},
    };
    const auto found = Commands.find(name);
    if (found == Commands.end())
        throw std::invalid_argument("there is no such command");
    return found->second;
}

} // namespace thicket
