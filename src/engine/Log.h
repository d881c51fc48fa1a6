#pragma once

#include <functional>
#include <string_view>

// The engine's log, written to standard error. Any thread may use it.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// Sends the lines to `sink` instead of standard error; an empty sink restores the default.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

// How many exceptions have left a hook, handler or routine. Each was logged, and the frame went on.
int UncaughtCount();
void Uncaught(std::string_view what);

} // namespace engine::Log
