/*
 * Turns analytics calls into an in-memory list with a log line for each kept event, and starts the
 * social SDK through a worker job.
 */
#include "platform/services/local/LocalAnalytics.h"

#include "engine/Log.h"

#include <fmt/format.h>

namespace platform {

std::string LocalAnalytics::Event::ToString() const
{
    std::vector<std::string> pairs;
    for (const auto& pair : Values)
        std::visit([&](const auto& value) { pairs.push_back(fmt::format("{}: {}", pair.first, value)); }, pair.second);
    return pairs.empty() ? Name : fmt::format("{} {{{}}}", Name, fmt::join(pairs, ", "));
}

LocalAnalytics::LocalAnalytics(std::string privacyUrl)
    : privacyUrl(std::move(privacyUrl))
{
}

void LocalAnalytics::CustomEvent(std::string_view name, Parameters parameters)
{
    // An event that comes while collection is off is dropped, not held for later.
    if (!isCollecting)
        return;
    events.push_back({std::string{name}, std::move(parameters)});
    engine::Log::Info("Analytics event: " + events.back().ToString());
}

void LocalAnalytics::RequestDataDeletion()
{
    // Collection stays as it was, so later events are still kept if it is on.
    events.clear();
    engine::Log::Info("Analytics: the collected events are deleted");
}

LocalSocialSdk::LocalSocialSdk(Worker& worker)
    : worker(worker)
{
}

void LocalSocialSdk::Initialize(std::function<void()> completion)
{
    worker.Post([this, completion = std::move(completion)] {
        // Set before the completion, which may already ask IsInitialized.
        isInitialized = true;
        completion();
    });
}

} // namespace platform
