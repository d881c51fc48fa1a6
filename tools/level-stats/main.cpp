/*
 * Prints the table for the folder named on the command line. The whole table is built before any
 * of it is printed, so a failure gives only the message on standard error.
 */
#include "level-stats/LevelStats.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
try {
    std::string type;
    CLI::App command{"Reads the logs of played games and prints how each level went."};
    command.add_option("folder", type, "A folder in ./LevelStatistics (default: all of it), or an absolute path");
    CLI11_PARSE(command, argc, argv);

    fmt::print("{}", thicket::LevelStatsTable(thicket::ExtractLevelStats(type)));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "thicket-level-stats: {}\n", error.what());
    return EXIT_FAILURE;
}
