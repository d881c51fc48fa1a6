/*
 * Turns alternating keys and values into named parameters for the current analytics service, and
 * forwards the privacy calls to the same service, which has to be present for those.
 */
#include "services/AnalyticsExt.h"

#include "common/DebugExt.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

namespace thicket::AnalyticsExt {

void Custom(std::string_view eventName, std::initializer_list<Value> data)
{
    // The loop below steps by two until it meets the end exactly; with three entries it would step
    // over it. Such an event is logged and dropped whole.
    if (data.size() % 2 != 0) {
        DebugExt::LogWarning(
            fmt::format("Wrong number of data entries, when reporting an event: {}, {}", eventName, data.size()));
        return;
    }
    platform::IAnalytics::Parameters parameters;
    for (const Value* pair = data.begin(); pair != data.end(); pair += 2)
        parameters[std::visit([](const auto& key) { return fmt::to_string(key); }, pair[0])] = pair[1];

    // Error codes are reported through here also where there is no scene, and so no service.
    if (platform::IAnalytics* analytics = platform::Services::Current().Analytics)
        analytics->CustomEvent(eventName, std::move(parameters));
}

std::string PrivacyUrl()
{
    return platform::Services::Current().Analytics->PrivacyUrl();
}

void RequestDataDeletion()
{
    platform::Services::Current().Analytics->RequestDataDeletion();
}

} // namespace thicket::AnalyticsExt
