#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"

#include <cstdio>

// Shows the test scene in a window until its button is pressed, and then saves a screenshot.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: engine-showcase ASSET_FOLDER SCREENSHOT.png\n", stderr);
        return 2;
    }
    engine::EngineOptions options;
    options.AssetRoots = {argv[1]};
    options.Title = "Showcase";
    engine::Engine engine{options};
    engine.SetRunInBackground(true);
    engine.GetScene().Load("scene");

    bool wasPressed = false;
    engine.GetScene().Find("Press")->GetComponent<engine::Button>()->Clicked.AddListener([&] {
        wasPressed = true;
        engine.Quit();
    });
    engine.Run();
    engine::Screen::Capture().SavePng(argv[2]);
    return wasPressed ? 0 : 1;
}
