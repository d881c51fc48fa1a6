/*
 * Times one solve of a fixed puzzle and reports the length of the found path, the size of the tree
 * below its first state and the peak memory.
 */
#include "bottles/model/Solver.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace thicket::bottles {
namespace {

int CountPositions(const State& state)
{
    // A repeat adds nothing itself: a root with two plain children and one childless repeat counts
    // 3.
    int positions = state.IsRepeat() ? 0 : 1;
    for (const auto& child : state.Children())
        positions += CountPositions(*child);
    return positions;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// One iteration solves the fixed puzzle and frees the tree. The memory is the peak of the whole process.
void SolveFixedPuzzle(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        const auto solution = Solver::Solve(FixedPuzzle(), false);
        if (!solution)
            return state.SkipWithError("no solution was found");
        // Counting walks the whole tree, so it stays off the clock.
        state.PauseTiming();
        const std::vector<const State*> path = solution->Path();
        // The path includes the starting state, so 5 states are 4 pours.
        state.counters["pours"] = static_cast<double>(path.size() - 1);
        state.counters["positions"] = CountPositions(*path.front());
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(SolveFixedPuzzle)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace thicket::bottles
