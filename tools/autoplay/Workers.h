#pragma once

#include <functional>
#include <string>

namespace thicket {

using LineSink = std::function<void(const std::string& line)>;

// Runs `work` once for each of `count` workers, each in a process of its own, since one process holds one game.
// Every line that they send reaches `receive` in this process. False when a worker crashed or threw.
// A single worker runs in this process, where a debugger sees it.
bool RunWorkers(int count, const std::function<void(int worker, const LineSink& send)>& work, const LineSink& receive);

} // namespace thicket
