/*
 * Measures the game in a real window: what a drawn frame costs next to a bare SDL window showing
 * the same triangles, what an almost empty window costs, and how long a launch takes. DrawnFrame
 * brings a Driver to a scene by script and warms it up. Each iteration then steps and draws the
 * game and hands the engine's last draw list to BareWindow. Launch instead runs a whole
 * Application until a component in its scene quits it.
 */
#include "Meters.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Sdl.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "shell/MainModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

// These need a display, and a process each: bench/run gives them both.
namespace thicket {
namespace {

using engine::SdlPtr;

constexpr int Width = 540, Height = 960;
// Also the divisor of the averages in DrawnFrame, so its benchmarks must be registered with
// exactly this many iterations.
constexpr int Frames = 300;

DriverOptions InWindow()
{
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    DriverOptions options;
    options.Game.Engine.Headless = false;
    options.Game.Engine.Width = Width;
    options.Game.Engine.Height = Height;
    return options;
}

// The least that SDL needs to show a frame's triangles.
class BareWindow {
public:
    BareWindow()
    {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window.reset(SDL_CreateWindow("Bare", Width, 0, Width, Height, 0));
        renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    }

    void Present(const engine::DrawList& list)
    {
        SDL_RenderClear(renderer.get());
        for (const engine::DrawList::Batch& batch : list.Batches) {
            // The cast holds only while the engine's vertex has the layout of SDL_Vertex. With no
            // index array, each three vertices in turn form one triangle.
            SDL_RenderGeometry(renderer.get(), CopyOf(*batch.Source),
                               reinterpret_cast<const SDL_Vertex*>(&list.Vertices[batch.FirstVertex]),
                               batch.VertexCount, nullptr, 0);
        }
        SDL_RenderPresent(renderer.get());
    }

private:
    SDL_Texture* CopyOf(engine::Texture& source)
    {
        // Looking up a new texture makes an empty slot, which is filled once from the source's
        // pixels and then reused. Later changes to the source do not reach the copy.
        SdlPtr<SDL_Texture>& copy = textures[&source];
        if (!copy) {
            copy.reset(SDL_CreateTextureFromSurface(renderer.get(), engine::SurfaceOver(source.LoadPixels()).get()));
            SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
        }
        return copy.get();
    }

    // Members are destroyed in reverse order, so the textures go first, then the renderer, then
    // the window. SDL frees a renderer's textures along with it, and destroying them afterwards
    // would touch freed memory.
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    std::map<const engine::Texture*, SdlPtr<SDL_Texture>> textures;
};

double MillisecondsOf(auto call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration runs and draws one frame of the game, and then shows the same triangles in a bare window.
void DrawnFrame(benchmark::State& state, const char* script, float wheelNotches)
{
    // SDL reads this hint when it creates a renderer, so it is set before the windows open.
    // Waiting for the display would otherwise hide the cost of a frame.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    Driver driver{InWindow()};
    driver.Run("service consent refuse\nuntil MainMenuState\nwait 1");
    driver.Run(script);
    engine::Engine& engine = engine::Engine::Current();
    for (int frame = 0; frame < Frames; ++frame) {
        driver.Step();
        engine.Draw();
    }
    // Read before the bare window exists, as its texture copies would count as the game's memory.
    state.counters["resident_mb"] = ResidentMegabytes();

    BareWindow bare;
    // This first present copies the textures of the list, which keeps that work out of the timed
    // iterations.
    bare.Present(engine.LastDrawList());
    double gameTime = 0, bareTime = 0;
    int drawCalls = 0;
    std::size_t allocated = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The wheel turns before the clock and the allocation count start. Only scrolling_map
        // passes a value other than 0.
        engine::Input::Current().TurnWheel(wheelNotches, engine::Screen::Size() * 0.5f);
        const std::size_t before = AllocationCount();
        gameTime += MillisecondsOf([&] {
            driver.Step();
            drawCalls = std::max(drawCalls, engine.Draw().DrawCalls);
        });
        // Added up before the bare window presents, so only the game's allocations are counted.
        allocated += AllocationCount() - before;
        bareTime += MillisecondsOf([&] { bare.Present(engine.LastDrawList()); });
    }
    // A total of 1500 ms over 300 frames gives 5 ms.
    state.counters["game_ms"] = gameTime / Frames;
    state.counters["bare_ms"] = bareTime / Frames;
    state.counters["draw_calls"] = drawCalls;
    state.counters["allocations"] = static_cast<double>(allocated);
}

constexpr const char* CrowdedBoard = "level 62\nsettle\nwait 6";
constexpr const char* Map = "set /player/LevelUnlocked 100\ntap MainMenu.ButtonPlay\nuntil MapGameState";
BENCHMARK_CAPTURE(DrawnFrame, crowded_board, CrowdedBoard, 0)->Iterations(Frames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, still_map, Map, 0)->Iterations(Frames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, scrolling_map, Map, 0.15f)->Iterations(Frames)->Unit(benchmark::kMillisecond);

void EmptyWindow(benchmark::State& state)
{
    // A driver sets up its shaders only once something is drawn with a texture.
    engine::Texture texture{1, 1};
    engine::DrawList list;
    list.Vertices = {{{0, 0}, {}, {}}, {{9, 0}, {}, {}}, {{0, 9}, {}, {}}};
    list.Batches = {{&texture, {}, 0, 3}};
    BareWindow bare;
    for ([[maybe_unused]] auto iteration : state)
        bare.Present(list);
    state.counters["resident_mb"] = ResidentMegabytes();
}
BENCHMARK(EmptyWindow)->Iterations(Frames)->Unit(benchmark::kMillisecond);

// Asks the engine to quit on the first LateUpdate that finds the main menu state, which lets the
// call to Run in Launch return.
struct QuitAtTitleScreen final : engine::Component {
    void LateUpdate(float) override
    {
        if (MainModel::Instance().IsMainMenuState())
            engine::Engine::Current().Quit();
    }
};

// From the start of the process to the first drawn frame of the title screen, by the wall clock.
void Launch(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        Application game{InWindow().Game};
        game.Engine().GetScene().CreateObject("Bench").AddComponent<QuitAtTitleScreen>();
        game.Run();
        state.counters["seconds"] = SecondsSinceLaunch();
    }
}
// SecondsSinceLaunch counts from the start of the process, so a second iteration would include the
// first one's time.
BENCHMARK(Launch)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace thicket
