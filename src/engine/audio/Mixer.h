#pragma once

#include "engine/Forward.h"

#include <array>
#include <cstdint>
#include <map>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The audio device: a number of voices for short clips, and one stream for a long one.
// Without a device every call does nothing.
class Mixer {
public:
    explicit Mixer(bool wantsDevice);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    static Mixer& Current();

    void PlayVoice(const AudioSource& source, const AudioClip& clip, float gain);
    void PlayStream(const AudioSource& source, const AudioClip& clip, float gain);
    void SetGain(const AudioSource& source, float gain);
    void Stop(const AudioSource& source);

private:
    static constexpr int VoiceCount = 64;

    struct Voice {
        const AudioSource* Source = nullptr;
        int Priority = 0;
        std::int64_t StartedAt = 0;
    };

    int ChooseVoice() const;
    Mix_Chunk* Load(const AudioClip& clip);
    void StopStream();

    bool isOpen = false;
    std::array<Voice, VoiceCount> voices;
    std::int64_t playCount = 0;
    std::map<const AudioClip*, Mix_Chunk*> chunks;
    _Mix_Music* stream = nullptr;
    const AudioSource* streamSource = nullptr;
};

} // namespace engine
