#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"

#include <cstdio>
#include <string_view>

// Shows the test scene in a window until its button is pressed, and then saves a screenshot. Told to wait in the
// background, it stops while another window has the focus, as an engine does unless it is asked to run on.
int main(int argc, char** argv)
{
    const bool waitsInBackground = argc == 4 && std::string_view{argv[3]} == "--wait-in-background";
    if (argc != 3 && !waitsInBackground) {
        std::fputs("usage: engine-showcase ASSET_FOLDER SCREENSHOT.png [--wait-in-background]\n", stderr);
        return 2;
    }
    engine::EngineOptions options;
    options.AssetRoots = {argv[1]};
    options.Title = "Showcase";
    engine::Engine engine{options};
    engine.SetRunInBackground(!waitsInBackground);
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
