/*
 * Builds the engine's parts, runs frames over them and answers the static accessors of Assets,
 * Input, Time, Screen and others. The state sits in one Parts object, which the file-level pointer
 * makes reachable while an Engine exists, so the accessors must not be called before or after. Run
 * takes window events, steps the scene and draws it; without a window, sizes come from the options
 * and captures are drawn in software.
 */
#include "engine/Engine.h"

#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Window.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Atlas.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"

#include <chrono>
#include <optional>
#include <thread>

namespace engine {

namespace {

constexpr int HeadlessWidth = 540, HeadlessHeight = 960;

std::vector<std::filesystem::path> WithBuiltAssets(std::vector<std::filesystem::path> roots)
{
    // Linux's link to the running program gives a folder that does not depend on the working
    // directory.
    roots.push_back(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    return roots;
}

std::unique_ptr<Window> OpenWindow(const EngineOptions& options)
{
    if (options.Headless)
        return nullptr;
    return std::make_unique<Window>(options.Title, options.Width, options.Height, options.Fullscreen);
}

} // namespace

// In order of need: each part may use those above it, also while it is destroyed.
struct Engine::Parts {
    // The window comes first because its real size overrides the requested one, and Height must be
    // known before Files, which picks its atlas by it. Headless with 1080 x 0 gives 1080 x 960.
    explicit Parts(const EngineOptions& options)
        : MainWindow(OpenWindow(options))
        , Width(MainWindow              ? MainWindow->Width()
                    : options.Width > 0 ? options.Width
                                        : HeadlessWidth)
        , Height(MainWindow               ? MainWindow->Height()
                     : options.Height > 0 ? options.Height
                                          : HeadlessHeight)
        , Notch(options.Notch)
        , Files(WithBuiltAssets(options.AssetRoots), Height)
        , Audio(!options.Headless)
    {
    }

    Engine* Owner = nullptr;
    std::unique_ptr<Window> MainWindow;
    int Width, Height, Notch;
    bool IsKeptAwake = false, HasQuit = false, RunsInBackground = false;
    int TargetFrameRate = 60;

    float DeltaTime = 0, UnscaledDeltaTime = 0, TimeScale = 1;
    double RealTime = 0;
    std::int64_t FrameCount = 0;

    Assets Files;
    Fonts Typefaces;
    Mixer Audio;
    Input Touches;
    SceneRenderer Renderer;
    // Optional so that it can be made after the static accessors work and destroyed while they
    // still do.
    std::optional<Scene> World;
};

namespace {

Engine::Parts* current = nullptr;

} // namespace

Engine::Engine(const EngineOptions& options)
    : parts(std::make_unique<Parts>(options))
{
    // The atlas is unpacked while the scene is read.
    if (parts->MainWindow)
        parts->Files.SpriteAtlas().White().Page->Preload();
    if (parts->MainWindow && !options.Icon.empty()) {
        const Sprite* icon = parts->Files.FindSprite(options.Icon);
        if (!icon)
            throw AssetError("there is no sprite \"" + options.Icon + "\" for the window's icon");
        parts->MainWindow->SetIcon(icon->Page->LoadPixels());
    }
    current = parts.get();
    parts->Owner = this;
    parts->World.emplace();
}

Engine::~Engine()
{
    parts->World.reset();
    current = nullptr;
}

Engine& Engine::Current()
{
    return *current->Owner;
}

Scene& Engine::GetScene()
{
    return Scene::Current();
}

void Engine::Step(float seconds)
{
    ++parts->FrameCount;
    parts->RealTime += seconds;
    // A long hitch counts in full in RealTime, but the scene moves on by the cap at most, before
    // scaling. At a TimeScale of 0.5, a frame of 0.016 seconds becomes 0.008.
    parts->UnscaledDeltaTime = std::min(seconds, Time::MaxDeltaTime);
    parts->DeltaTime = parts->UnscaledDeltaTime * parts->TimeScale;
    // Queued touches must become this frame's before the scene steps, or it would see the last
    // frame's.
    parts->Touches.BeginFrame();
    GetScene().Step(parts->DeltaTime);
}

// The list is built without a window too, so the counts also hold in headless runs. Each triangle
// takes three vertices: 600 make 200.
DrawStats Engine::Draw()
{
    const DrawList& list = parts->Renderer.Build(GetScene());
    if (parts->MainWindow)
        parts->MainWindow->Present(list);
    parts->Files.SpriteAtlas().UnloadUnused();
    return {static_cast<int>(list.Batches.size()), static_cast<int>(list.Vertices.size() / 3)};
}

const DrawList& Engine::LastDrawList() const
{
    return parts->Renderer.LastList();
}

void Engine::Run()
{
    using Clock = std::chrono::steady_clock;
    Window* const window = parts->MainWindow.get();
    auto previous = Clock::now();
    auto nextFrame = previous;
    while (!parts->HasQuit && (!window || window->PumpEvents(parts->Touches))) {
        const auto now = Clock::now();
        if (!window || parts->RunsInBackground || window->HasFocus()) {
            Step(std::chrono::duration<float>(now - previous).count());
            // Nobody sees a minimised window, so it is drawn again only once it is shown.
            if (!window || window->IsVisible())
                Draw();
        } else if (window->IsVisible() && window->NeedsRedraw()) {
            // A window resized or uncovered behind others shows its game's picture again, though the game waits.
            Draw();
        }
        // Set also when the game did not step, so a minute out of focus does not arrive as one
        // huge frame on return.
        previous = now;

        // Frames keep a steady beat, but do not hurry to make up for a slow one.
        const auto period = Clock::duration{std::chrono::seconds{1}} / parts->TargetFrameRate;
        // At 60 frames a second a beat is about 16.7 ms: after 10 ms of work the loop sleeps the
        // rest, while after 40 ms the beat restarts from now.
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

// Sets only a flag: the frame in progress is finished and Run leaves at its next check.
void Engine::Quit()
{
    parts->HasQuit = true;
}

bool Engine::IsHeadless() const
{
    return !parts->MainWindow;
}

bool Engine::HasQuit() const
{
    return parts->HasQuit;
}

void Engine::SetTargetFrameRate(int framesPerSecond)
{
    // At least 1, since Run divides by it.
    parts->TargetFrameRate = std::max(1, framesPerSecond);
}

void Engine::SetRunInBackground(bool run)
{
    parts->RunsInBackground = run;
}

Assets& Assets::Current()
{
    return current->Files;
}

Fonts& Fonts::Current()
{
    return current->Typefaces;
}

Mixer& Mixer::Current()
{
    return current->Audio;
}

Input& Input::Current()
{
    return current->Touches;
}

float Time::DeltaTime()
{
    return current->DeltaTime;
}

float Time::UnscaledDeltaTime()
{
    return current->UnscaledDeltaTime;
}

double Time::RealTime()
{
    return current->RealTime;
}

std::int64_t Time::FrameCount()
{
    return current->FrameCount;
}

float Time::TimeScale()
{
    return current->TimeScale;
}

// Takes effect from the next Step; the DeltaTime already worked out for this frame stays.
void Time::SetTimeScale(float scale)
{
    current->TimeScale = scale;
}

// A window draws at its own pixels, which change as it is resized.
int Screen::Width()
{
    return current->MainWindow ? current->MainWindow->Width() : current->Width;
}

int Screen::Height()
{
    return current->MainWindow ? current->MainWindow->Height() : current->Height;
}

Vec2 Screen::Size()
{
    return {Width(), Height()};
}

Rect Screen::SafeArea()
{
    // With y rising from the bottom, 540 x 960 and a notch of 40 leave heights 0 to 920.
    return {{0, 0}, {Width(), Height() - current->Notch}};
}

void Screen::SetResolution(int width, int height, bool fullscreen)
{
    current->Width = width;
    current->Height = height;
    if (current->MainWindow)
        current->MainWindow->SetResolution(width, height, fullscreen);
}

void Screen::SetKeepAwake(bool keepAwake)
{
    current->IsKeptAwake = keepAwake;
    if (current->MainWindow)
        (keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

bool Screen::IsKeptAwake()
{
    return current->IsKeptAwake;
}

Bitmap Screen::Capture()
{
    // Lays out anything changed since the last Step, which would otherwise be drawn at its old
    // place.
    Scene::Current().UpdateLayout();
    const DrawList& list = current->Renderer.Build(Scene::Current());
    return current->MainWindow ? current->MainWindow->Capture(list) : RenderInSoftware(list, Width(), Height());
}

} // namespace engine
