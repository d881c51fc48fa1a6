#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <string>

namespace engine {

struct AudioClip {
    std::string Name;
    std::filesystem::path File;
};

// An output whose volume applies to every source that plays through it.
struct AudioMixerGroup {
    float Volume = 1;

    void Read(Fields& fields);
};

// Plays clips. Without an audio device it keeps its state and stays silent.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClip* Clip = nullptr;
    bool Loop = false;
    // When all voices are taken, a new sound replaces the oldest of those with the highest number.
    int Priority = 128;
    const AudioMixerGroup* Output = nullptr;

    float Volume() const { return volume; }
    void SetVolume(float value);

    // Plays Clip from its start.
    void Play();
    // Stops Clip and every one-shot.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    // Plays a clip once, over whatever else is playing.
    void PlayOneShot(const AudioClip& clip);
    int OneShotCount() const { return oneShotCount; }
    const AudioClip* LastOneShot() const { return lastOneShot; }

private:
    float Gain() const { return Output ? volume * Output->Volume : volume; }

    float volume = 1;
    bool isPlaying = false;
    int oneShotCount = 0;
    const AudioClip* lastOneShot = nullptr;
};

} // namespace engine
