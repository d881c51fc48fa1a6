// A small test program that the unit-test runner is tried on: each suite is one way a test can go, and the filter
// picks the ones a case needs. RUNNER_FIXTURE_HANG makes the whole process hang outside its tests: "setup" quietly
// before the first test, "teardown" quietly after the last, "chatter" after the last while printing all the time.
// RUNNER_FIXTURE_NAP is how many seconds Nap.Quietly sleeps.
//
// Every hang gives up by itself after a while, long past any time-out the runner is given here, so that a runner that
// fails to stop it leaves nothing running for good.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto longestHang = std::chrono::seconds(100);
constexpr auto chatterEvery = std::chrono::milliseconds(100);

[[noreturn]] void GiveUp()
{
    std::fprintf(stderr, "the fixture hung for %lld s and nobody stopped it\n",
                 static_cast<long long>(longestHang.count()));
    std::_Exit(3);
}

[[noreturn]] void HangQuietly()
{
    std::this_thread::sleep_for(longestHang);
    GiveUp();
}

// Never quiet for long, so that only a bound on the whole time stops it, not one on silence.
[[noreturn]] void HangChattering(const char* where)
{
    const auto until = std::chrono::steady_clock::now() + longestHang;
    while (std::chrono::steady_clock::now() < until) {
        std::printf("still %s\n", where);
        std::fflush(stdout);
        std::this_thread::sleep_for(chatterEvery);
    }
    GiveUp();
}

// Notes the process's number in the file that the variable names, if it names one, for whoever runs the fixture to see
// whether the process is still there.
void NoteProcess(const char* variable)
{
    if (const char* file = std::getenv(variable))
        std::ofstream(file) << getpid() << '\n';
}

std::string_view ChosenHang()
{
    const char* chosen = std::getenv("RUNNER_FIXTURE_HANG");
    return chosen ? chosen : "";
}

class HangsOutsideTheTests final : public testing::Environment {
public:
    void SetUp() override
    {
        if (ChosenHang() == "setup")
            HangQuietly();
    }

    void TearDown() override
    {
        if (ChosenHang() == "teardown")
            HangQuietly();
        if (ChosenHang() == "chatter")
            HangChattering("tearing down");
    }
};

TEST(Pass, One)
{
    EXPECT_EQ(2 + 2, 4);
}

TEST(Pass, Two)
{
    EXPECT_TRUE(std::string("thicket").starts_with("thick"));
}

TEST(Pass, Three)
{
    SUCCEED();
}

TEST(Pass, DISABLED_NeverRuns)
{
    FAIL() << "a disabled test ran";
}

TEST(Skip, Skipped)
{
    GTEST_SKIP() << "nothing to try here";
}

TEST(Fail, Expectation)
{
    EXPECT_EQ(2 + 2, 5) << "this test fails on purpose";
}

TEST(Crash, Abort)
{
    std::abort();
}

TEST(Hang, Chatters)
{
    HangChattering("in a test");
}

// Its number is in the file that RUNNER_FIXTURE_HANGING names.
TEST(Hang, Quietly)
{
    NoteProcess("RUNNER_FIXTURE_HANGING");
    HangQuietly();
}

TEST(Nap, Quietly)
{
    const char* nap = std::getenv("RUNNER_FIXTURE_NAP");
    std::this_thread::sleep_for(std::chrono::duration<double>(nap ? std::atof(nap) : 0.0));
}

// The test passes, but the process it starts is still running, in the test program's group, after the program has
// ended. Each process left behind writes its number to the file that RUNNER_FIXTURE_LEFT names, for whoever runs the
// fixture to see whether it is still there, and to end it.
TEST(Orphan, StaysInTheGroup)
{
    if (fork() != 0)
        return;
    NoteProcess("RUNNER_FIXTURE_LEFT");
    HangQuietly();
}

// As above, but the process it starts leaves the test program's group, so that stopping the group does not reach it.
TEST(Orphan, LeavesTheGroup)
{
    if (fork() != 0)
        return;
    setsid();
    NoteProcess("RUNNER_FIXTURE_LEFT");
    HangQuietly();
}

// The test passes, and the process it starts ends at once, but is never waited for: nothing is left running.
TEST(Orphan, LeavesAChildThatEnded)
{
    if (fork() == 0)
        std::_Exit(0);
}

// The fixture is never built with the race detector, so this reads what it would be told: to end the process at a data
// race, in the test where it happens, whatever else the maintainer asked of it.
TEST(RaceDetector, IsToldToHaltAtARaceAndKeepsTheMaintainersOptions)
{
    const char* options = std::getenv("TSAN_OPTIONS");
    ASSERT_NE(options, nullptr);
    // The maintainer's come last, and so have the last word.
    EXPECT_EQ(std::string_view(options), "halt_on_error=1:history_size=3");
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new HangsOutsideTheTests);
    return RUN_ALL_TESTS();
}
