#pragma once

#include "common/DebugErrorCode.h"

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

// The game's log. The first time in a run that a code is logged, it is also reported to analytics. Any thread may log.
namespace thicket::DebugExt {

void Log(std::string_view message);
void LogWarning(std::string_view message, DebugErrorCode errorCode = DebugErrorCode::Ignore);
void LogError(std::string_view message, DebugErrorCode errorCode = DebugErrorCode::Ignore);
void LogException(const std::exception& error, DebugErrorCode errorCode = DebugErrorCode::Ignore);

// Counts the code, and queues it for reporting the first time.
void ReportCode(DebugErrorCode errorCode);

// Sends the queued codes. Called once a frame, on the main thread.
void ReportCodes();

// Every code logged in this run with how often, in the order of first logging.
std::vector<std::pair<DebugErrorCode, int>> CodeCounts();
int CodeCount(DebugErrorCode errorCode);

// Forgets every code logged so far, as if the run had just begun.
void ForgetCodes();

} // namespace thicket::DebugExt
