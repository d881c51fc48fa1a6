#pragma once

#include "engine/audio/AudioSource.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace thicket {

// One row of the sound table. After it has played, its group stays silent for Delay seconds.
struct SoundBinding {
    std::string Id;
    std::string Group;
    const engine::AudioClip* Clip = nullptr;
    float Delay = 0;

    void Read(engine::Fields& fields);
};

// Plays the named sound effects and the music, following the player's two switches.
class Sounds final : public engine::Component {
public:
    static void PlaySound(const thicket::SoundBinding& sb);
    // An empty id plays nothing; an unknown one throws.
    static void PlaySound(std::string_view id, bool ignoreDelay = false);

    void DoPlaySound(const thicket::SoundBinding& sb, bool ignoreDelay);
    void DoPlaySound(std::string_view id, bool ignoreDelay);
    void DoStopAllSounds();

    // Null until the scene has started.
    const engine::AudioSource* SoundSource() const { return soundSource; }
    const engine::AudioSource* MusicSource() const { return musicSource; }

    void Read(engine::Fields& fields) override;
    void Start() override;
    void Update(float deltaTime) override;

    std::vector<thicket::SoundBinding> SoundBinding;
    const engine::AudioClip* Music = nullptr;
    engine::AudioMixerGroup MixerGroup;
    std::map<std::string, const thicket::SoundBinding*, std::less<>> SoundMap;

private:
    void FollowSwitches();

    bool musicOn = false, soundOn = false;
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* soundSource = nullptr;
    // Seconds of silence left, by group.
    std::map<std::string, float, std::less<>> delayMap;
};

} // namespace thicket
