/*
 * Reads the size, has TakeScreenshots write the pictures and turns an exception into a message and
 * a failing exit code.
 */
#include "screenshots/Screenshots.h"
#include "shell/Application.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
try {
    std::string size = "1080x1920";
    CLI::App command{"Writes the ten store pictures to ./ScreenShots/<size>. Needs no display and touches no profile."};
    command.add_option("--size", size, "The pictures' size")->capture_default_str();
    CLI11_PARSE(command, argc, argv);

    engine::EngineOptions screen;
    // `screen` serves only to receive the parsed width and height; its other options are not used.
    if (!thicket::ParseScreenSize(size, screen))
        throw std::invalid_argument("cannot make sense of the size " + size);
    thicket::TakeScreenshots(screen.Width, screen.Height);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "thicket-screenshots: {}\n", error.what());
    return EXIT_FAILURE;
}
