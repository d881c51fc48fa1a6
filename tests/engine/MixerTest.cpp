#include "engine/audio/Mixer.h"
#include "engine/Log.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Mixer, TakesTheDummyAudioDriverForNoDeviceAndSaysSoOnce)
{
    const char* const previous = std::getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> saved = previous ? std::optional<std::string>{previous} : std::nullopt;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    {
        const Mixer mixer{true};
    }
    Log::SetSink({});
    if (saved)
        setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_THAT(lines, ElementsAre("No audio device, so the game is silent (the audio driver is \"dummy\")"));
}

} // namespace
} // namespace engine
