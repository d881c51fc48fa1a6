// A small test program that the unit-test stage is tried on: each suite is one way a test can go, and the filter picks
// the ones a case needs. UNIT_FIXTURE_EXIT gives a status for the program to end with after all its tests passed, as a
// sanitizer's report at the exit would. Its hang gives up by itself long after any time-out that it is given, so that a
// stage that fails to stop it leaves nothing running for good.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace {

TEST(Pass, One)
{
    EXPECT_EQ(2 + 2, 4);
}

TEST(Pass, Two)
{
    EXPECT_TRUE(std::string_view("thicket").starts_with("thick"));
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

TEST(Hang, Quietly)
{
    std::this_thread::sleep_for(std::chrono::seconds(100));
    std::_Exit(3);
}

TEST(User, IsNotTheSuperuser)
{
    EXPECT_NE(geteuid(), 0u);
}

// The fixture is never built with the race detector, so this reads what it would be told: to end the process at a data
// race, in the test where it happens, whatever else the maintainer asked of it.
TEST(RaceDetector, IsToldToHaltAtARaceAndKeepsTheMaintainersOptions)
{
    const char* options = std::getenv("TSAN_OPTIONS");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(std::string_view(options), "halt_on_error=1:history_size=3");
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const char* exit = std::getenv("UNIT_FIXTURE_EXIT");
    return status != 0 || !exit ? status : std::atoi(exit);
}
