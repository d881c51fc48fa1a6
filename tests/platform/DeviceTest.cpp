/*
 * Checks dates, time spans, the clock and the device services against fixed values, with the
 * process's own environment variables as input. Tests set or clear the variables that they depend
 * on, since the machine's values would otherwise decide the result. The language and a failed link
 * are reported through callbacks that may come later or from another thread, so those tests wait
 * on a promise with a time limit.
 */
#include "platform/Device.h"
#include "engine/Log.h"
#include "platform/Clock.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>

namespace platform {
namespace {

TEST(DateTime, CoversTheYears1To9999AndStopsAtTheirEnds)
{
    EXPECT_EQ(DateTime::FromCalendar(1, 1, 1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59Z");
    // 4148 days and 5 hours after the epoch: 4148 * 24 + 5 = 99557.
    EXPECT_EQ(DateTime::FromCalendar(1981, 5, 11, 5) - DateTime::UnixEpoch(), TimeSpan::FromHours(99557));
    // Adding past either end stops at that end instead of wrapping round or throwing.
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(900), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-900), DateTime::MinValue());
}

TEST(DateTime, ParsesOnlyDatesThatExist)
{
    // 2028 is a leap year, and 2026 below is not. The closing Z may be left out, but an offset
    // such as +02:00 is refused, and so is hour 24.
    EXPECT_EQ(DateTime::Parse("2028-02-29T23:59:01Z"), DateTime::FromCalendar(2028, 2, 29, 23, 59, 1));
    EXPECT_EQ(DateTime::Parse("2026-01-01T12:00:00"), DateTime::FromCalendar(2026, 1, 1, 12));
    for (const char* text : {"", "2026-01-01", "2026-02-29T00:00:00Z", "2026-13-01T00:00:00Z", "2026-01-01T24:00:00Z",
                             "0000-01-01T00:00:00Z", "2026-01-01T12:00:00+02:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(TimeSpan, FormatsByPattern)
{
    // 200.9 seconds are 3 minutes and 20.9 seconds; the patterns cut the fraction off, so they
    // show 20 and not 21.
    const TimeSpan span = TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromSeconds(200.9);
    // A pattern shows just the parts it names: mm:ss drops the days and hours. A backslash makes
    // the next letter plain text, so d\d gives 2d.
    const std::pair<const char*, const char*> cases[] = {
        {"{0:mm:ss}", "03:20"},           {"{0:h:mm:ss}", "5:03:20"}, {R"({0:d\d h\h})", "2d 5h"},
        {"{0:d} д {0:hh} ч", "2 д 05 ч"}, {"{0}", "2.05:03:20"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(fmt::format(fmt::runtime(format), span), expected);
    EXPECT_EQ(TimeSpan::FromSeconds(-61).ToString(), "-00:01:01");
}

TEST(Clock, TodayTurnsAtLocalMidnight)
{
    // At five hours behind UTC this is 23:59:59 on 1 January, so one more second turns the local
    // day while UTC is at 05:00.
    Clock::Set(DateTime::FromCalendar(2026, 1, 2, 4, 59, 59), TimeSpan::FromHours(-5));
    EXPECT_EQ(Clock::Today(), DateTime::FromCalendar(2026, 1, 1));
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Clock::Today(), DateTime::FromCalendar(2026, 1, 2));
    EXPECT_EQ(Clock::UtcNow().Hour(), 5);
}

TEST(Clock, UntilItIsSetItFollowsTheSystemsZoneAndSummerTime)
{
    // In this notation the sign is reversed: CET-1 is one hour ahead of UTC. Summer time adds
    // another hour from the last Sunday of March to the last Sunday of October, hence 13 and 14
    // o'clock.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library read the changed TZ.
    tzset();
    EXPECT_EQ(Clock::ToLocalTime(DateTime::FromCalendar(2026, 1, 1, 12)).Hour(), 13);
    EXPECT_EQ(Clock::ToLocalTime(DateTime::FromCalendar(2026, 7, 1, 12)).Hour(), 14);
}

// Turns the callback into a plain return value, and throws if no answer comes within ten seconds.
std::string Language()
{
    // Shared with the callback, so that an answer that comes after the wait was given up still
    // finds a live promise. Sharing also lets the callback be copied, which a promise cannot be.
    const auto answer = std::make_shared<std::promise<std::string>>();
    std::future<std::string> code = answer->get_future();
    Device::RequestLanguage([answer](std::string delivered) { answer->set_value(std::move(delivered)); });
    if (code.wait_for(std::chrono::seconds{10}) != std::future_status::ready)
        throw std::runtime_error("Gave up waiting for the system's language");
    return code.get();
}

TEST(Device, TheLanguageComesFromTheMostSpecificLocaleVariable)
{
    // With none of the variables set, the language falls back to "en".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        unsetenv(variable);
    EXPECT_EQ(Language(), "en");
    setenv("LANG", "es_MX.UTF-8", 1);
    EXPECT_EQ(Language(), "es_MX");
    // LANG is still set here, so the answer shows that LC_ALL goes before it; LANGUAGE then goes
    // before both. The encoding and the @ part are cut off, and of a list the first entry counts.
    setenv("LC_ALL", "de_DE@euro", 1);
    EXPECT_EQ(Language(), "de_DE");
    setenv("LANGUAGE", "ru:en", 1);
    EXPECT_EQ(Language(), "ru");
}

TEST(Device, TheDataFolderIsNeverRelativeToWhereTheGameWasStarted)
{
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Device::UserDataFolder("thicket"), "/data/thicket");
    // A relative XDG_DATA_HOME is ignored in favour of the home folder. Once HOME is gone too, no
    // absolute folder is left and the call throws.
    setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(Device::UserDataFolder("thicket"), "/home/ada/.local/share/thicket");
    unsetenv("HOME");
    EXPECT_THROW(Device::UserDataFolder("thicket"), std::runtime_error);
}

// What the process and its children write to standard output and error while `action` runs.
std::string Printed(const std::function<void()>& action)
{
    // Sends what is already buffered to the real output, so that it does not end up in the
    // capture.
    std::fflush(nullptr);
    std::FILE* capture = std::tmpfile();
    // Copies of the real descriptors, needed to put them back afterwards. Redirecting descriptors
    // instead of streams catches child processes as well, since they inherit them.
    const int output = dup(STDOUT_FILENO), errors = dup(STDERR_FILENO);
    dup2(fileno(capture), STDOUT_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    action();
    // What the action left in the buffers has to be written while the descriptors still point to
    // the capture.
    std::fflush(nullptr);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    close(output);
    close(errors);
    // The redirected descriptors share one file offset with the capture, so its position is the
    // number of bytes written through them.
    std::string printed(static_cast<std::size_t>(std::ftell(capture)), '\0');
    std::rewind(capture);
    printed.resize(std::fread(printed.data(), 1, printed.size(), capture));
    std::fclose(capture);
    return printed;
}

TEST(Device, ALinkThatTheSystemCannotOpenIsOneLineOfTheGamesOwn)
{
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path programs = fs::path(testing::TempDir()) / fmt::format("thicket-opener-{}", getpid());
    fs::create_directories(programs);
    // An opener that finds no browser says so at length, and fails.
    std::ofstream(programs / "xdg-open")
        << "#!/bin/sh\n"
           "for browser in $(seq 20); do echo \"$0: browser$browser: not found\" >&2; done\n"
           "echo \"no method available for opening '$1'\"\n"
           "exit 3\n";
    fs::permissions(programs / "xdg-open", fs::perms::owner_all);

    struct Warnings {
        std::mutex Lock;
        std::vector<std::string> Lines;
        std::promise<void> First;
    };
    // Shared with the sink, which may be called from another thread; the lock guards the lines and
    // the promise.
    const auto warnings = std::make_shared<Warnings>();
    engine::Log::SetSink([warnings](engine::Log::Level level, std::string_view line) {
        const std::scoped_lock lock{warnings->Lock};
        if (level != engine::Log::Level::Warning)
            return;
        warnings->Lines.emplace_back(line);
        // A promise takes one value, so only the first warning may set it; a second call would
        // throw.
        if (warnings->Lines.size() == 1)
            warnings->First.set_value();
    });
    const std::string url = "https://example.org/privacy";
    const auto open = [&] {
        Device::OpenUrl(url);
        // The wait is part of the action, so that the opener's output falls within the capture. A
        // future can be taken from a promise once, so said() has to run before the next open().
        return warnings->First.get_future().wait_for(std::chrono::seconds{20}) == std::future_status::ready;
    };

    const auto said = [&] {
        const std::scoped_lock lock{warnings->Lock};
        // A new promise and an empty list make the next warning count as the first again.
        warnings->First = {};
        return std::exchange(warnings->Lines, {});
    };

    setenv("PATH", (programs.string() + ":" + std::getenv("PATH")).c_str(), 1);
    bool isSaid = false;
    EXPECT_EQ(Printed([&] { isSaid = open(); }), "");
    // Checked after Printed has returned, when a failure message reaches the real output again.
    EXPECT_TRUE(isSaid) << "gave up waiting for the game to say that the link did not open";
    EXPECT_THAT(said(),
                testing::ElementsAre("Cannot open " + url + ": xdg-open could not open it (ended with status 3)"));

    // With no opener at all.
    setenv("PATH", programs.c_str(), 1);
    fs::remove(programs / "xdg-open");
    EXPECT_EQ(Printed([&] { open(); }), "");
    EXPECT_THAT(said(),
                testing::ElementsAre("Cannot open " + url + ": xdg-open cannot be started: No such file or directory"));
    // Takes the sink away so that later log lines do not go to this test's list.
    engine::Log::SetSink({});
    fs::remove_all(programs);
}

} // namespace
} // namespace platform
