#pragma once

#include "engine/Forward.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct DrawList;

struct EngineOptions {
    // See Assets. The "assets" folder beside the program is always searched last.
    std::vector<std::filesystem::path> AssetRoots;
    // 0 x 0: 540 x 960, or what fits the display.
    int Width = 0, Height = 0;
    // Pixels at the top that lie outside the safe area.
    int Notch = 0;
    // No window and no sound; the scene is drawn only for Screen::Capture.
    bool Headless = false;
    bool Fullscreen = false;
    std::string Title;
    // The standalone sprite that the window uses as its icon.
    std::string Icon;
};

// What the last drawn frame cost.
struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

// Owns the window, assets, input, audio and the one scene, and runs frames. One exists at a time.
//
//     Engine engine{options};
//     engine.GetScene().Load("scene");
//     engine.Run();
class Engine {
public:
    // Throws, with a message fit for the player, when there is no display or the assets are missing.
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    Scene& GetScene();

    // One frame that took `seconds`, without drawing: input, Start, EarlyUpdate, Update, routines, LateUpdate, layout.
    void Step(float seconds);
    // Draws the scene into the window.
    DrawStats Draw();
    // What the last Draw submitted.
    const DrawList& LastDrawList() const;
    // Steps and draws by the wall clock until the game quits or the window is closed.
    void Run();

    void Quit();
    bool HasQuit() const;
    bool IsHeadless() const;
    void SetTargetFrameRate(int framesPerSecond);
    // Whether frames go on while the window is out of focus.
    void SetRunInBackground(bool run);

    struct Parts;

private:
    std::unique_ptr<Parts> parts;
};

} // namespace engine
