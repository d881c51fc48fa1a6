/*
 * Runs the game through a Driver and gives tests its log, error codes and events. Launch creates
 * the driver or restarts it, Start goes on to the title screen, and Drive splits a line of
 * commands and runs them in turn. Launch or Start must come before Drive or Step, which use the
 * driver without checking that it exists.
 */
#include "services/ServicesFixture.h"

#include "drive/Driver.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "platform/Clock.h"
#include "screens/map/MapPrepareGameState.h"
#include "support/TestProcess.h"

#include <map>
#include <mutex>
#include <optional>
#include <sstream>

namespace thicket {

struct ServicesFixture::Parts {
    std::optional<Driver> Game;
    std::map<DebugErrorCode, int> CodesSeen;
    std::mutex LogLock;
    std::string Log;
};

ServicesFixture::ServicesFixture()
    : parts(std::make_unique<Parts>())
{
    // The counts are shared by the process, so this call discards what earlier tests logged.
    NewCodes();
    engine::Log::SetSink([this](engine::Log::Level, std::string_view line) {
        // Lines can arrive from other threads, so the text is written and read under the same
        // lock.
        const std::scoped_lock lock{parts->LogLock};
        parts->Log.append(line).append("\n");
    });
}

ServicesFixture::~ServicesFixture()
{
    // The game goes first, while the sink can still take its last lines; the sink goes before
    // parts, to which it writes.
    parts->Game.reset();
    engine::Log::SetSink({});
}

void ServicesFixture::TearDown()
{
    EXPECT_EQ(TestProcess::UncaughtCount(), 0);
    if (HasFailure())
        fmt::print(stderr, "{}", Log());
}

void ServicesFixture::Launch()
{
    if (parts->Game)
        parts->Game->Restart();
    else
        parts->Game.emplace();
}

void ServicesFixture::Start(std::string_view commands)
{
    Launch();
    Drive(commands);
    Drive("until MainMenuState; wait 0.5");
}

void ServicesFixture::Drive(std::string_view commands)
{
    std::istringstream stream{std::string{commands}};
    // Skipping white space first lets commands be written with a blank after the semicolon. Text
    // that is empty or blank runs nothing.
    for (std::string command; std::getline(stream >> std::ws, command, ';');)
        parts->Game->Run(command);
}

void ServicesFixture::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        parts->Game->Step();
}

GameStatePtr ServicesFixture::BackToMap()
{
    return std::make_shared<MapPrepareGameState>(true);
}

void ServicesFixture::OpenMap()
{
    Main().SetState(BackToMap());
    Drive("until MapGameState; wait 0.5");
}

void ServicesFixture::OpenOverMap(GameStatePtr screen)
{
    OpenMap();
    Main().SetState(std::move(screen));
    Drive("wait 0.5");
}

void ServicesFixture::SetLives(int lives)
{
    Player().Lives = lives;
    // Ten minutes until the next life keep short waits in a test from changing the count.
    Player().NextLifeUtc = platform::Clock::UtcNow() + platform::TimeSpan::FromMinutes(10);
}

bool ServicesFixture::IsShown(const engine::Component* widget)
{
    return widget->Object().IsActiveInHierarchy();
}

bool ServicesFixture::IsShown(std::string_view reference)
{
    const engine::SceneObject* object = engine::Scene::Current().Find(reference);
    // Throwing keeps a misspelt name from passing as a hidden widget.
    if (!object)
        throw std::invalid_argument(fmt::format("there is no {}", reference));
    return object->IsActiveInHierarchy();
}

std::vector<std::string> ServicesFixture::Events()
{
    std::vector<std::string> events;
    for (const auto& event : Local().Analytics.Events())
        events.push_back(event.ToString());
    return events;
}

std::vector<int> ServicesFixture::NewCodes()
{
    std::vector<int> codes;
    // exchange stores the new count and returns the old one, zero for a code not seen before. A
    // count of 3 after 1 therefore adds the code twice.
    for (const auto& [code, count] : DebugExt::CodeCounts())
        codes.insert(codes.end(), count - std::exchange(parts->CodesSeen[code], count), static_cast<int>(code));
    std::ranges::sort(codes);
    return codes;
}

std::string ServicesFixture::Log() const
{
    const std::scoped_lock lock{parts->LogLock};
    return parts->Log;
}

} // namespace thicket
