#include "shell/Application.h"

#include "common/Rnd.h"
#include "data/Persistence.h"
#include "engine/Random.h"
#include "engine/VideoSession.h"
#include "engine/scene/Scene.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "screens/GameState.h"
#include "shell/MainModel.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

namespace thicket {

namespace fs = std::filesystem;

namespace {

// A claim on the data folder, which no other game may use while it lasts: each would save over the other's progress.
// Until the game is under way the claim can be taken back, and the disk is then left as it was found.
class FolderClaim {
public:
    explicit FolderClaim(const fs::path& folder)
    {
        NoteWhatIsThere(folder);
        lock.emplace(Claim(folder));
    }

    ~FolderClaim()
    {
        if (!isKept)
            TakeBack();
    }

    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    void Keep() { isKept = true; }

private:
    // A game that could not save would throw away all that the player does, with hardly a sign of it.
    static platform::Files::FolderLock Claim(const fs::path& folder)
    {
        try {
            fs::create_directories(folder);
        } catch (const fs::filesystem_error& error) {
            throw std::runtime_error(
                fmt::format("the data folder {} cannot be created: {}", folder.string(), error.code().message()));
        }
        // Before the lock, so that a folder which the game will not use is left exactly as it was.
        Persistence::CheckSaveFiles(folder);
        try {
            platform::Files::FolderLock lock{folder};
            platform::Files::CheckWritable(folder);
            return lock;
        } catch (const platform::Files::FolderLock::Taken&) {
            throw std::runtime_error(
                fmt::format("the game is already running on the data folder {}", fs::absolute(folder).string()));
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                fmt::format("the data folder {} cannot be written: {}", folder.string(), error.code().message()));
        }
    }

    void NoteWhatIsThere(const fs::path& folder)
    {
        std::error_code error;
        claimed = fs::absolute(folder, error);
        fs::path there = claimed;
        // A folder that cannot be looked at counts as one that was there.
        while (there.has_relative_path() && !fs::exists(there, error) && !error) {
            outermostMade = there;
            there = there.parent_path();
        }
        untouched = there;
        untouchedTime = fs::last_write_time(there, error);
        if (outermostMade.empty()) {
            for (const fs::directory_entry& entry : fs::directory_iterator(claimed, error))
                entries.insert(entry.path().filename());
        }
    }

    // Removes what the claim added, while it still holds the folder: the folders that it made, or what it put into the
    // folder that was there; and then gives the folder that was there its time again.
    void TakeBack()
    {
        std::error_code ignored;
        std::vector<fs::path> added;
        if (!outermostMade.empty()) {
            added.push_back(outermostMade);
        } else {
            for (const fs::directory_entry& entry : fs::directory_iterator(claimed, ignored))
                if (!entries.contains(entry.path().filename()))
                    added.push_back(entry.path());
        }
        for (const fs::path& path : added)
            fs::remove_all(path, ignored);
        if (untouchedTime != fs::file_time_type::min())
            fs::last_write_time(untouched, untouchedTime, ignored);
    }

    fs::path claimed;
    // The first of the folders that the claim made, if it made any, and the deepest one that was there already.
    fs::path outermostMade, untouched;
    fs::file_time_type untouchedTime = fs::file_time_type::min();
    // What the claimed folder held, if it was there.
    std::set<fs::path> entries;
    // Let go of only after what it guards has been taken back.
    std::optional<platform::Files::FolderLock> lock;
    bool isKept = false;
};

} // namespace

// The data folder of one run, claimed for as long as the run lasts; without one, a throwaway folder.
class Application::Profile {
public:
    explicit Profile(const fs::path& folder)
        : throwaway(folder.empty() ? MakeTemporaryFolder() : fs::path{})
        , claim(folder.empty() ? throwaway : folder)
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
    static fs::path MakeTemporaryFolder()
    {
        std::string pattern = fs::temp_directory_path() / "thicket-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), pattern);
        return pattern;
    }

    fs::path throwaway;
    FolderClaim claim;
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
