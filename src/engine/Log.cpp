/*
 * Passes each message, under one lock, to the installed sink or, when there is none, to standard
 * error. The sink gets the level and the bare text; the prefix goes to standard error alone.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include <fmt/format.h>

namespace engine::Log {

namespace {

// Recursive, so that a sink which logs re-enters Write on its own thread instead of deadlocking.
std::recursive_mutex sinkLock;
Sink currentSink;
std::atomic<int> uncaughtCount = 0;

void Write(Level level, std::string_view prefix, std::string_view message)
{
    const std::scoped_lock lock{sinkLock};
    if (currentSink)
        currentSink(level, message);
    else
        std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
}

} // namespace

void Info(std::string_view message)
{
    Write(Level::Info, "", message);
}

void Warning(std::string_view message)
{
    Write(Level::Warning, "warning: ", message);
}

void Error(std::string_view message)
{
    Write(Level::Error, "error: ", message);
}

void SetSink(Sink sink)
{
    const std::scoped_lock lock{sinkLock};
    currentSink = std::move(sink);
}

int UncaughtCount()
{
    return uncaughtCount;
}

void Uncaught(std::string_view what)
{
    ++uncaughtCount;
    Error(fmt::format("uncaught exception: {}", what));
}

} // namespace engine::Log
