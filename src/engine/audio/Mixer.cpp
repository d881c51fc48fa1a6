/*
 * Plays clips through SDL_mixer: short ones as chunks on its channels, a long one as its single
 * music stream. A channel's number is also its index in the voice table. Voices and stream
 * remember the source that started them by address, which is how a later gain change or stop finds
 * them. Without a device nothing is loaded or entered in those tables.
 */
#include "engine/audio/Mixer.h"

#include "engine/HeldErrors.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/audio/AudioSource.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

namespace engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;

int ToMixerVolume(float gain)
{
    // A gain of 0.5 gives 64 of SDL_mixer's 128 steps; a gain above 1 is no louder than 1.
    return static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME));
}

// Rounds the loudest peaks off, so that a big cascade does not clip.
void LimitPeaks(void*, Uint8* bytes, int length)
{
    constexpr float Knee = 0.7f;
    // Samples up to 0.7 pass unchanged, and what lies above is squeezed into the remaining 0.3:
    // 1.0 becomes 0.7 + 0.3 * tanh(1), about 0.93.
    for (float& sample : std::span{reinterpret_cast<float*>(bytes), length / sizeof(float)}) {
        if (const float excess = std::abs(sample) - Knee; excess > 0)
            sample = std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
    }
}

void ReportUnplayable(const AudioClip& clip)
{
    Log::Error(fmt::format("{}: {}", clip.File.string(), SDL_GetError()));
}

// Opens the device, or says in one line why the game is silent. On a machine without a sound card the sound library
// has its own say first, which is held back.
bool OpenDevice()
{
    HeldErrors held;
    const auto beSilent = [&held](std::string_view why, bool isStarted) {
        // Copied first, because the text may lie in SDL's own error buffer, which later SDL calls
        // can overwrite.
        const std::string reason{why};
        held.Drop();
        if (isStarted)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Log::Info(fmt::format("No audio device, so the game is silent ({})", reason));
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return beSilent(SDL_GetError(), false);
    // The dummy driver plays nowhere, so it is no device at all.
    if (const char* driver = SDL_GetCurrentAudioDriver(); driver && std::string_view{driver} == "dummy")
        return beSilent("the audio driver is \"dummy\"", true);
    // The last argument allows no change of format, so the peak limiter can count on float samples
    // whatever the hardware takes.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) != 0)
        return beSilent(SDL_GetError(), true);
    return true;
}

} // namespace

Mixer::Mixer(bool wantsDevice)
    : isOpen(wantsDevice && OpenDevice())
{
    if (!isOpen)
        return;
    Mix_AllocateChannels(VoiceCount);
    Mix_SetPostMix(LimitPeaks, nullptr);
}

Mixer::~Mixer()
{
    if (!isOpen)
        return;
    // Music and chunks are freed while the device is still open, before the library shuts down.
    StopStream();
    for (const auto& [clip, chunk] : chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::PlayVoice(const AudioSource& source, const AudioClip& clip, float gain)
{
    Mix_Chunk* const chunk = isOpen ? Load(clip) : nullptr;
    if (!chunk)
        return;
    const int voice = ChooseVoice();
    // The new entry replaces the old owner's, so the source that had this voice can no longer
    // change or stop it.
    voices[voice] = {&source, source.Priority, ++playCount};
    Mix_Volume(voice, ToMixerVolume(gain));
    Mix_PlayChannel(voice, chunk, 0);
}

void Mixer::PlayStream(const AudioSource& source, const AudioClip& clip, float gain)
{
    if (!isOpen)
        return;
    StopStream();
    stream = Mix_LoadMUS(clip.File.c_str());
    if (!stream) {
        ReportUnplayable(clip);
        return;
    }
    // Set only once the file has loaded; after a failure no source owns the stream.
    streamSource = &source;
    Mix_VolumeMusic(ToMixerVolume(gain));
    Mix_PlayMusic(stream, source.Loop ? -1 : 1);
}

void Mixer::SetGain(const AudioSource& source, float gain)
{
    if (streamSource == &source)
        Mix_VolumeMusic(ToMixerVolume(gain));
    for (int voice = 0; voice < VoiceCount; ++voice) {
        if (voices[voice].Source == &source)
            Mix_Volume(voice, ToMixerVolume(gain));
    }
}

void Mixer::Stop(const AudioSource& source)
{
    if (streamSource == &source)
        StopStream();
    for (int voice = 0; voice < VoiceCount; ++voice) {
        if (voices[voice].Source == &source) {
            Mix_HaltChannel(voice);
            voices[voice] = {};
        }
    }
}

int Mixer::ChooseVoice() const
{
    const auto dispensability = [this](int voice) {
        // Pairs compare by priority first, then by start, negated so that the older is greater:
        // (128, -5) goes before (128, -9), and (200, -9) before both.
        return std::pair{voices[voice].Priority, -voices[voice].StartedAt};
    };
    int chosen = 0;
    for (int voice = 0; voice < VoiceCount; ++voice) {
        if (Mix_Playing(voice) == 0)
            return voice;
        if (dispensability(voice) > dispensability(chosen))
            chosen = voice;
    }
    return chosen;
}

Mix_Chunk* Mixer::Load(const AudioClip& clip)
{
    // A failed load stays in the map as null, so a broken file is tried and reported once, not at
    // each play.
    const auto [entry, isNew] = chunks.try_emplace(&clip);
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.File.c_str());
        if (!entry->second)
            ReportUnplayable(clip);
    }
    return entry->second;
}

void Mixer::StopStream()
{
    Mix_FreeMusic(std::exchange(stream, nullptr));
    streamSource = nullptr;
}

} // namespace engine
