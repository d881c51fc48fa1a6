/*
 * Keeps each source's own state and passes every change on to the current mixer, which makes the
 * sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Fields.h"

namespace engine {

void AudioMixerGroup::Read(Fields& fields)
{
    READ_OPTIONAL(fields, Volume);
}

AudioSource::~AudioSource()
{
    // The mixer knows sources by their address, so it must forget this one before the memory goes.
    Stop();
}

void AudioSource::SetVolume(float value)
{
    volume = value;
    Mixer::Current().SetGain(*this, Gain());
}

void AudioSource::Play()
{
    isPlaying = Clip != nullptr;
    if (Clip)
        Mixer::Current().PlayStream(*this, *Clip, Gain());
}

void AudioSource::Stop()
{
    isPlaying = false;
    Mixer::Current().Stop(*this);
}

void AudioSource::PlayOneShot(const AudioClip& clip)
{
    ++oneShotCount;
    lastOneShot = &clip;
    Mixer::Current().PlayVoice(*this, clip, Gain());
}

} // namespace engine
