/*
 * Turns the command line into DriverOptions and runs a Driver on a script or, without one, on
 * standard input. Options can come from two places, the script's first line and the command line,
 * and both are declared by DeclareOptions so that they read alike. An exception that reaches main
 * is printed to standard error and gives exit code 1.
 */
#include "drive/Driver.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace {

using thicket::DriverOptions;

// The options are bound by reference and filled in during the parse, so `options` must outlive
// `command`.
void DeclareOptions(CLI::App& command, DriverOptions& options)
{
    thicket::ApplicationOptions& game = options.Game;
    // Makes an option whose text goes through `parse`; false becomes an error that names the
    // option. `name` and `parse` are copied into the callback, since it runs after this function
    // has returned.
    const auto addParsed = [&](const std::string& name, const std::string& help, auto parse) {
        const auto read = [name, parse](const std::string& text) {
            if (!parse(text))
                throw CLI::ValidationError(name, "cannot make sense of " + text);
        };
        return command.add_option_function<std::string>(name, read, help);
    };

    command.add_option("--data-dir", game.DataFolder, "The profile's folder (default: a throwaway)");
    // The list takes one value for each --assets; otherwise it would swallow the script's path
    // that follows.
    command.add_option("--assets", game.Engine.AssetRoots, "A folder laid over the built assets")
        ->allow_extra_args(false);
    addParsed("--size", "The screen, such as 540x960",
              [&](const std::string& text) { return thicket::ParseScreenSize(text, game.Engine); });
    command.add_option("--notch", game.Engine.Notch, "Pixels at the top that are not safe");
    command.add_option("--locale", game.Locale, "The device's language code");
    addParsed("--now", "The time at the start, such as 2026-01-01T12:00:00Z", [&](const std::string& text) {
        const auto now = platform::DateTime::Parse(text);
        game.Now = now.value_or(game.Now);
        return now.has_value();
    });
    command.add_option_function<double>(
        "--zone", [&](double hours) { game.ZoneOffset = platform::TimeSpan::FromHours(hours); }, "Hours ahead of UTC");
    addParsed("--fps", "Frames a second, or jitter", [&](const std::string& text) {
        // "jitter" gives 0 here, so Fps 0 stands for jitter, while a typed 0 or -5 is refused.
        options.Fps = std::atoi(text.c_str());
        return options.Fps > 0 || text == "jitter";
    });
    command.add_option("--seed", game.Seed, "Equal seeds give equal runs");
}

// A script may give its own options on a first line that starts with "#!". Its --assets are relative to it.
DriverOptions OptionsOfScript(const std::filesystem::path& script)
{
    DriverOptions options;
    std::string firstLine;
    // A script without such a line gets the default options.
    if (std::ifstream file{script}; std::getline(file, firstLine) && firstLine.starts_with("#!")) {
        CLI::App line;
        DeclareOptions(line, options);
        line.parse(firstLine.substr(2));
        // An absolute root replaces the script's folder in this join and so stays as it is.
        for (std::filesystem::path& root : options.Game.Engine.AssetRoots)
            root = script.parent_path() / root;
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
try {
    DriverOptions options;
    std::filesystem::path script;
    CLI::App command{"Runs the game without a display, by the commands of a script or of standard input."};
    DeclareOptions(command, options);
    command.add_option("script", script, "One command a line; see docs/driver.md")->check(CLI::ExistingFile);
    // This first parse is needed to learn the script's path.
    CLI11_PARSE(command, argc, argv);

    if (script.empty()) {
        thicket::Driver{options}.Run(std::cin);
    } else {
        // The command line has the last word.
        options = OptionsOfScript(script);
        // `command` is still bound to `options`, so the second parse overwrites only what the
        // command line names and leaves the rest as the script set it.
        CLI11_PARSE(command, argc, argv);
        std::ifstream file{script};
        thicket::Driver{options}.Run(file);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "thicket-drive: {}\n", error.what());
    return 1;
}
