/*
 * Checks how codes logged through DebugExt reach the analytics service. Logging only notes a code,
 * and ReportCodes sends those that wait. The fixture registers itself as the service, so each
 * event arrives in CustomEvent, which adds the code to sent and then runs whileSending, letting a
 * test act in the middle of a report.
 */
#include "common/DebugExt.h"
#include "engine/Log.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/Services.h"

#include <gmock/gmock.h>

#include <thread>

namespace thicket {
namespace {

using testing::ElementsAre;

// Stands in for the analytics service, and notes the codes that reach it.
class DebugExtTest : public testing::Test, public platform::IAnalytics {
protected:
    DebugExtTest()
    {
        platform::Services::Current().Analytics = this;
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    }

    // Takes the pointer back, because the service would otherwise keep pointing at a fixture that
    // is gone.
    ~DebugExtTest() override
    {
        platform::Services::Current().Analytics = nullptr;
        engine::Log::SetSink({});
    }

    void CustomEvent(std::string_view name, Parameters parameters) override
    {
        EXPECT_EQ(name, "error_n");
        sent.push_back(std::get<std::int64_t>(parameters.at("code_n")));
        if (whileSending)
            whileSending();
    }

    void StartDataCollection() override {}
    void StopDataCollection() override {}
    void RequestDataDeletion() override {}
    std::string PrivacyUrl() const override { return {}; }

    std::vector<std::int64_t> sent;
    std::function<void()> whileSending;
};

TEST_F(DebugExtTest, EachCodeIsSentOnceInTheOrderOfItsFirstLogging)
{
    for (int frame = 0; frame < 3; ++frame) {
        DebugExt::LogError("a", DebugErrorCode::PersistenceDeserialization);
        DebugExt::LogWarning("b", DebugErrorCode::PersistenceRestoreFromBackupVersion);
        DebugExt::LogError("c", DebugErrorCode::PersistenceDeserialization);
        DebugExt::LogException(std::runtime_error{"d"}, DebugErrorCode::Default);
        DebugExt::LogError("e", DebugErrorCode::Ignore);
        DebugExt::LogError("f");
        DebugExt::ReportCodes();
    }
    // Of the nine loggings with a code to send, three events remain, one for each code. Ignore and
    // the call without a code send nothing.
    EXPECT_THAT(sent, ElementsAre(720, 710, 0));
    // The count goes on after the sending: two loggings in each of three frames.
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::PersistenceDeserialization), 6);
}

TEST_F(DebugExtTest, AnotherThreadMayLogWhileCodesAreBeingSent)
{
    // The join is inside the sending, so the test would hang if ReportCodes held a lock that
    // ReportCode needs.
    whileSending = [] { std::thread{DebugExt::ReportCode, DebugErrorCode::RateFail}.join(); };
    DebugExt::ReportCode(DebugErrorCode::NoTouchUp);
    DebugExt::ReportCodes();
    // A code logged during a report is kept for the next one.
    EXPECT_THAT(sent, ElementsAre(2200));
    DebugExt::ReportCodes();
    EXPECT_THAT(sent, ElementsAre(2200, 2220));
}

} // namespace
} // namespace thicket
