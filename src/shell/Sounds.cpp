/*
 * Plays one-shot effects and looping music through two audio sources on one object. The static
 * calls go to the instance held by MainModel, which finds an id in the table indexed by Read and
 * drops a sound while its group is silent. Start creates the sources, and Update follows the
 * player's switches and counts the silences down.
 */
#include "shell/Sounds.h"

#include "data/Persistence.h"
#include "engine/Time.h"
#include "engine/scene/Fields.h"
#include "shell/MainModel.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace thicket {

REGISTER_COMPONENT(Sounds);

namespace {

constexpr float MusicVolume = 0.1f;
constexpr int HighestPriority = 0;

} // namespace

void SoundBinding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Id);
    READ_FIELD(fields, Group);
    READ_FIELD(fields, Clip);
    READ_OPTIONAL(fields, Delay);
    if (!Clip)
        fields.Fail("a sound needs a clip");
}

void Sounds::PlaySound(const thicket::SoundBinding& sb)
{
    MainModel::Instance().Sounds->DoPlaySound(sb, false);
}

void Sounds::PlaySound(std::string_view id, bool ignoreDelay)
{
    if (!id.empty())
        MainModel::Instance().Sounds->DoPlaySound(id, ignoreDelay);
}

void Sounds::DoPlaySound(const thicket::SoundBinding& sb, bool ignoreDelay)
{
    // Before Start there is no source and the sound is dropped. An unknown id throws even then, as
    // the lookup comes first.
    if (!soundSource)
        return;
    if (!ignoreDelay) {
        float& silence = delayMap[sb.Group];
        // With a Delay of 0.5, further sounds of the group are dropped until Update has counted
        // the 0.5 down to zero; a dropped sound does not prolong the silence. A call that ignores
        // the delay neither checks nor starts one.
        if (silence > 0)
            return;
        if (sb.Delay > 0)
            silence = sb.Delay;
    }
    soundSource->PlayOneShot(*sb.Clip);
}

void Sounds::DoPlaySound(std::string_view id, bool ignoreDelay)
{
    const auto row = SoundMap.find(id);
    if (row == SoundMap.end())
        throw std::out_of_range(fmt::format("there is no sound \"{}\"", id));
    DoPlaySound(*row->second, ignoreDelay);
}

void Sounds::DoStopAllSounds()
{
    if (soundSource)
        soundSource->Stop();
}

void Sounds::Read(engine::Fields& fields)
{
    READ_FIELD(fields, SoundBinding);
    READ_FIELD(fields, Music);
    READ_OPTIONAL(fields, MixerGroup);
    for (const thicket::SoundBinding& row : SoundBinding) {
        // The map points into the SoundBinding vector, which must not grow or be replaced
        // afterwards.
        if (!SoundMap.emplace(row.Id, &row).second)
            fields.Fail(fmt::format("the sound \"{}\" stands twice", row.Id));
        delayMap[row.Group] = 0;
    }
}

void Sounds::Start()
{
    soundSource = &Object().AddComponent<engine::AudioSource>();
    soundSource->Output = &MixerGroup;
    // Volume zero matches the initial soundOn of false. FollowSwitches acts on changes alone, so
    // the two must agree at the start.
    soundSource->SetVolume(0);

    musicSource = &Object().AddComponent<engine::AudioSource>();
    musicSource->Priority = HighestPriority;
    musicSource->Clip = Music;
    musicSource->Loop = true;
    musicSource->SetVolume(MusicVolume);

    FollowSwitches();
}

void Sounds::Update(float)
{
    FollowSwitches();
    // Silences count frames rather than time, so that a slow frame lets no more sounds through than a quick one.
    for (auto& [group, silence] : delayMap)
        silence -= engine::Time::FixedDeltaTime;
}

void Sounds::FollowSwitches()
{
    const PlayerData& player = Persistence::Player();
    // The exchange stores the new value and returns the old one, so music starts or stops once per
    // change, not every frame.
    if (std::exchange(musicOn, player.MusicOn) != player.MusicOn)
        musicOn ? musicSource->Play() : musicSource->Stop();
    // Effects are muted by volume, so they are still requested and still silence their groups
    // while the switch is off.
    if (std::exchange(soundOn, player.SoundOn) != player.SoundOn)
        soundSource->SetVolume(soundOn ? 1 : 0);
}

} // namespace thicket
