#include "shell/Application.h"

#include "common/Rnd.h"
#include "data/Persistence.h"
#include "engine/Random.h"
#include "engine/VideoSession.h"
#include "engine/scene/Scene.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FolderClaim.h"
#include "platform/services/local/LocalServices.h"
#include "screens/GameState.h"
#include "shell/MainModel.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace thicket {

namespace fs = std::filesystem;

// The data folder of one run, claimed for as long as the run lasts; without one, a throwaway folder.
class Application::Profile {
public:
    explicit Profile(const fs::path& folder)
        : throwaway(folder.empty() ? MakeTemporaryFolder() : fs::path{})
        , claim(folder.empty() ? throwaway : folder, CheckSaves)
    {
        platform::Device::SetDataFolder(folder.empty() ? throwaway : folder);
        platform::Files::SetSyncsToDisk(!folder.empty());
        Persistence::Unload();
    }

    ~Profile()
    {
        if (std::error_code ignored; !throwaway.empty())
            fs::remove_all(throwaway, ignored);
    }

    // The game is under way: its folder stays claimed until it ends, and what the claim made stays.
    void Keep() { claim.Keep(); }

private:
    // Before the folder is locked: one that the game will not use is left as it was.
    static void CheckSaves(const fs::path& folder)
    {
        Persistence::CheckSaveFiles(folder);
        // Without their folder the local services could record no purchase, and would ask for consent at every start.
        Persistence::CheckSaveFolder(folder / platform::LocalServices::FolderName,
                                     {platform::LocalServices::PreferencesFileName});
    }

    static fs::path MakeTemporaryFolder()
    {
        std::string pattern = fs::temp_directory_path() / "thicket-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), pattern);
        return pattern;
    }

    fs::path throwaway;
    platform::Files::FolderClaim claim;
};

namespace {

void SetUpDevice(const ApplicationOptions& options)
{
    const bool isHeadless = options.Engine.Headless;
    platform::Device::SetOpensLinks(!isHeadless);
    if (isHeadless || !options.Locale.empty()) {
        platform::Device::SetLanguageSource(
            [locale = options.Locale.empty() ? "en" : options.Locale](const auto& deliver) { deliver(locale); });
    }
    if (isHeadless) {
        // Boards are seeded from the clock's ticks, so a seed is a fraction of a second on the clock.
        constexpr std::int64_t TicksPerSeed = 1009;
        const std::int64_t ticks =
            static_cast<unsigned>(options.Seed) * TicksPerSeed % platform::TimeSpan::TicksPerSecond;
        platform::Clock::Set(options.Now + platform::TimeSpan{ticks}, options.ZoneOffset);
    }
    engine::Random::Shared().Seed(Rnd::ClockSeed());
}

} // namespace

ApplicationOptions ApplicationOptions::Headless()
{
    ApplicationOptions options;
    options.Engine.Headless = true;
    return options;
}

// The display is found first and held until the game ends, so that the window opens on the very connection that found
// it. A game that cannot open its window thus leaves nothing on the disk, and one that cannot have its folder opens no
// window.
std::unique_ptr<engine::VideoSession> Application::HoldDisplay(const ApplicationOptions& options)
{
    return options.Engine.Headless ? nullptr : std::make_unique<engine::VideoSession>();
}

Application::Application(const ApplicationOptions& options)
    : engineOptions(options.Engine)
    , display(HoldDisplay(options))
    , profile(std::make_unique<Profile>(options.DataFolder))
    , engine(std::make_unique<engine::Engine>(options.Engine))
{
    SetUpDevice(options);
    engine->GetScene().Load("scene");
    MainModel::Instance().StartsWithBottles = options.Bottles;
    // Up to here a failure, such as a window that cannot be drawn into, takes the claim on the folder back.
    profile->Keep();
}

Application::~Application() = default;

void Application::Run()
{
    engine->Run();
    MainModel::Instance().OnApplicationQuit();
}

void Application::Restart()
{
    engine.reset();
    Persistence::Unload();
    engine = std::make_unique<engine::Engine>(engineOptions);
    engine->GetScene().Load("scene");
}

void Application::Step(float seconds)
{
    platform::Clock::Advance(platform::TimeSpan::FromSeconds(seconds));
    engine->Step(seconds);
}

void Application::StepToTitleScreen(float frameSeconds)
{
    constexpr int MostFrames = 1000;
    for (int frame = 0; !MainModel::Instance().IsMainMenuState(); ++frame) {
        if (frame == MostFrames)
            throw std::runtime_error("start-up does not get past " + MainModel::Instance().State()->ClassName());
        Step(frameSeconds);
    }
}

bool ParseScreenSize(const std::string& text, engine::EngineOptions& options)
{
    constexpr int Smallest = 100, Largest = 8192;
    const auto parseSide = [](std::string_view side, int& pixels) {
        const char* end = side.data() + side.size();
        const auto [stop, error] = std::from_chars(side.data(), end, pixels);
        return error == std::errc{} && stop == end && pixels >= Smallest && pixels <= Largest;
    };
    const std::string_view size = text;
    const std::size_t times = size.find('x');
    return times != std::string_view::npos && parseSide(size.substr(0, times), options.Width)
        && parseSide(size.substr(times + 1), options.Height);
}

} // namespace thicket
