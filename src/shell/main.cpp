/*
 * Reads the command line into the options, settles the folder for the saved game and runs the
 * application. A standard exception from any of these steps ends as one line on stderr and exit
 * code 1.
 */
#include "platform/Device.h"
#include "shell/Application.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
try {
    thicket::ApplicationOptions options;
    options.Engine.Title = "Thicket";
    options.Engine.Icon = "title/icon";

    CLI::App command{"Thicket, a match-three game"};
    command
        .add_option_function<std::string>(
            "--size",
            [&](const std::string& size) {
                if (!thicket::ParseScreenSize(size, options.Engine))
                    throw CLI::ValidationError("--size", "expected a size such as 540x960");
            },
            "Size of the window (540x960, or what fits the display)")
        ->type_name("WxH");
    command.add_flag("--fullscreen", options.Engine.Fullscreen, "Fill the display");
    command.add_flag("--bottles", options.Bottles, "Open the bottles puzzle; the back key leads to the title screen");
    command.add_option("--data-dir", options.DataFolder, "Where the saved game is kept (~/.local/share/thicket)")
        ->type_name("DIR");
    // On a parse error, or a request for help, the macro returns from main with CLI11's own exit
    // code, so nothing below it runs.
    CLI11_PARSE(command, argc, argv);

    if (options.DataFolder.empty())
        options.DataFolder = platform::Device::UserDataFolder("thicket");
    thicket::Application{options}.Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "thicket: {}\n", error.what());
    return 1;
}
