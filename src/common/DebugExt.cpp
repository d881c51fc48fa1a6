/*
 * Writes log messages and passes error codes on to analytics in two steps. ReportCode, on
 * whichever thread logs, counts a code and queues it the first time; ReportCodes later takes the
 * whole queue and sends it from the main thread. One mutex guards the counts and the queue that
 * both sides share.
 */
#include "common/DebugExt.h"

#include "common/TypeName.h"
#include "engine/Log.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

#include <fmt/format.h>

namespace thicket::DebugExt {

namespace {

// Limits the reports of a code, not its count, which goes on rising.
constexpr int MaxCodeReports = 1;

std::mutex Lock;
// A list rather than a map, as it keeps the order of first logging that CodeCounts promises.
std::vector<std::pair<DebugErrorCode, int>> MapCodeCount;
std::vector<DebugErrorCode> SetReportCodes;
// Used by ReportCodes alone and outside the lock, so that function must not run on two threads at
// once.
std::vector<DebugErrorCode> Buffer;

// The caller must hold Lock, and keep holding it while it uses the iterator.
auto FindCount(DebugErrorCode errorCode)
{
    return std::ranges::find(MapCodeCount, errorCode, &std::pair<DebugErrorCode, int>::first);
}

} // namespace

void Log(std::string_view message)
{
    engine::Log::Info(message);
}

void LogWarning(std::string_view message, DebugErrorCode errorCode)
{
    ReportCode(errorCode);
    engine::Log::Warning(message);
}

void LogError(std::string_view message, DebugErrorCode errorCode)
{
    ReportCode(errorCode);
    engine::Log::Error(message);
}

void LogException(const std::exception& error, DebugErrorCode errorCode)
{
    LogError(fmt::format("{}: {}", TypeNameOf(error), error.what()), errorCode);
}

void ReportCode(DebugErrorCode errorCode)
{
    if (errorCode == DebugErrorCode::Ignore)
        return;
    const std::scoped_lock lock{Lock};
    auto entry = FindCount(errorCode);
    // An insertion may move the whole list, so the iterator is taken anew from insert.
    if (entry == MapCodeCount.end())
        entry = MapCodeCount.insert(entry, {errorCode, 0});
    // Compares the count before this call: 0 < 1 queues the code, and from the second time on 1 <
    // 1 does not.
    if (entry->second++ < MaxCodeReports)
        SetReportCodes.push_back(errorCode);
}

void ReportCodes()
{
    Buffer.clear();
    {
        const std::scoped_lock lock{Lock};
        // The lock is held only for the swap. Sending under it would deadlock if the analytics
        // service logged a code itself, as the mutex is not recursive.
        Buffer.swap(SetReportCodes);
    }
    // Codes are logged also where there is no scene, and so no analytics service.
    platform::IAnalytics* analytics = platform::Services::Current().Analytics;
    // The codes just taken are dropped, so the queue cannot pile up without a service; their
    // counts stay.
    if (!analytics)
        return;
    for (const DebugErrorCode code : Buffer)
        analytics->CustomEvent("error_n", {{"code_n", static_cast<std::int64_t>(code)}});
}

std::vector<std::pair<DebugErrorCode, int>> CodeCounts()
{
    // The copy is made under the lock, so the caller can read it while other threads log.
    const std::scoped_lock lock{Lock};
    return MapCodeCount;
}

int CodeCount(DebugErrorCode errorCode)
{
    const std::scoped_lock lock{Lock};
    const auto entry = FindCount(errorCode);
    return entry == MapCodeCount.end() ? 0 : entry->second;
}

void ForgetCodes()
{
    const std::scoped_lock lock{Lock};
    MapCodeCount.clear();
    SetReportCodes.clear();
}

} // namespace thicket::DebugExt
