#include "engine/audio/Mixer.h"
#include "engine/Log.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Sets a variable of the environment for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value)
        : name(name)
    {
        if (const char* previous = std::getenv(name))
            saved = previous;
        setenv(name, value, 1);
    }
    ~ScopedVariable()
    {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};

struct Opening {
    std::vector<std::string> LogLines;
    // What reached standard error other than the log.
    std::string Errors;
};

// Opens and closes a mixer that wants a device.
Opening OpenAndClose()
{
    Opening opening;
    Log::SetSink([&](Log::Level, std::string_view line) { opening.LogLines.emplace_back(line); });
    std::FILE* const errors = std::tmpfile();
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(errors), STDERR_FILENO);
    {
        const Mixer mixer{true};
    }
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    Log::SetSink({});
    std::rewind(errors);
    for (int c; (c = std::fgetc(errors)) != EOF;)
        opening.Errors += static_cast<char>(c);
    std::fclose(errors);
    return opening;
}

TEST(Mixer, TakesTheDummyAudioDriverForNoDeviceAndSaysSoOnce)
{
    const ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    EXPECT_THAT(OpenAndClose().LogLines,
                ElementsAre("No audio device, so the game is silent (the audio driver is \"dummy\")"));
}

// Asked for a device that no machine has, the sound library explains itself on standard error.
TEST(Mixer, ADeviceThatCannotBeOpenedLeavesTheGameOneLineAlone)
{
    const ScopedVariable driver{"SDL_AUDIODRIVER", "alsa"};
    const ScopedVariable device{"AUDIODEV", "thicket-no-such-device"};
    const Opening opening = OpenAndClose();
    ASSERT_THAT(opening.LogLines, SizeIs(1));
    if (opening.LogLines[0].find("not available") != std::string::npos)
        GTEST_SKIP() << opening.LogLines[0];
    EXPECT_THAT(opening.LogLines[0], StartsWith("No audio device, so the game is silent (ALSA: "));
    EXPECT_THAT(opening.Errors, IsEmpty());
}

} // namespace
} // namespace engine
