/*
 * Chooses, times and fades the music of each room, and repeats a footstep sound while walking is
 * switched on. One table gives each biome its step types and its pair of music sources; EnterRoom
 * looks the pair up, then stops, starts or fades sources by the kind of room. Clearing and fading
 * treat every source in the music folder alike, which keeps their volumes equal. PlayFootStep only
 * sets state, and Update plays the steps from then on until StopFootStep.
 */
#include "game/core/AudioManager.h"

#include "engine/async/Tween.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/dungeon/Biomes.h"
#include "game/dungeon/RoomTypes.h"

#include <array>

namespace qv {
namespace {

constexpr float QUIET_MUSIC_VOLUME = 0.1f;
constexpr float MUSIC_FADE_SECONDS = 1;
constexpr float SILENCE_BEFORE_BOSS = 1;

constexpr std::array QUIET_ROOMS{
    RoomTypes::FIRECAMP, RoomTypes::BLACKSMITH,  RoomTypes::SHOP, RoomTypes::TREASURE, RoomTypes::POWERS_SELLER,
    RoomTypes::NOTHING,  RoomTypes::DEVIL_WHEEL, RoomTypes::SKIP, RoomTypes::FISHING,  RoomTypes::TRADER};

struct BiomeSound {
    FootStepType worldStep;
    FootStepType roomStep;
    // Pointers to members, so the table can be static and still lead to the sources of whichever
    // AudioManager asks.
    Handle<AudioSource> AudioManager::*intro;
    Handle<AudioSource> AudioManager::*loop;
};

// The row number is the biome number, so the order of the rows matters. A number outside the
// table, such as -1, gets the row of GREENLANDS. If the count grows without a new row, the last
// row holds null member pointers, which the music getters would follow.
const BiomeSound& SoundOf(int biome)
{
    using enum FootStepType;
    using A = AudioManager;
    // clang-format off
    static constexpr std::array<BiomeSound, Biomes::COUNT> BY_BIOME{{
        {mud,   wood,  &A::greenLandInteriorIntro, &A::greenLandInterior},
        {mud,   mud,   &A::greenLandIntro,         &A::greenLand},
        {snow,  snow,  &A::snowLandIntro,          &A::snowLandA},
        {snow,  wood,  &A::snowLandIntro,          &A::snowLandB},
        {snow,  snow,  &A::snowLandIntro,          &A::snowLandC},
        {snow,  snow,  &A::snowLandIntro,          &A::snowLandFull},
        {mud,   wood,  &A::swampIntro,             &A::swamp},
        {mud,   mud,   &A::swampIntro,             &A::swamp},
        {sand,  sand,  &A::desertIntro,            &A::desertA},
        {sand,  wood,  &A::desertIntro,            &A::desertB},
        {sand,  sand,  &A::desertIntro,            &A::desertC},
        {sand,  wood,  &A::desertIntro,            &A::desertFull},
        {earth, earth, &A::volcanoIntro,           &A::volcano},
    }};
    // clang-format on
    return BY_BIOME[biome >= 0 && biome < Biomes::COUNT ? biome : Biomes::GREENLANDS];
}

// The callers use each pointer without a null check, so every child of the two folders has to
// carry an AudioSource.
std::vector<AudioSource*> SourcesUnder(const Object& folder)
{
    std::vector<AudioSource*> sources;
    for (const Object* child : folder.Children())
        sources.push_back(child->Get<AudioSource>());
    return sources;
}

} // namespace

void AudioManager::MuteSoundsFX(bool mute)
{
    for (AudioSource* source : SourcesUnder(*soundsFolder))
        source->SetMuted(mute);
}

void AudioManager::MuteMusics(bool mute)
{
    for (AudioSource* source : SourcesUnder(*musicsFolder))
        source->SetMuted(mute);
}

void AudioManager::PlayFootStep(float _footStepDelay, FootStepType stepType)
{
    // Counting from zero lets the next Update sound a step at once, provided the clock has already
    // passed the delay.
    lastFootStepTime = 0;
    footStepPlaying = true;
    footStepDelay = _footStepDelay;
    // In the order of FootStepType, whose value is the index. A value beyond the array keeps the
    // previous sound.
    const std::array steps{footStepMud, footStepWood, footStepSnow, footStepSand, footStepEarth};
    if (const auto index = static_cast<size_t>(stepType); index < steps.size())
        footStep = steps[index];
}

void AudioManager::Update()
{
    if (!footStepPlaying || Time::Now() - lastFootStepTime <= footStepDelay)
        return;
    lastFootStepTime = Time::Now();
    if (footStep)
        footStep->Play();
}

FootStepType AudioManager::GetWorldStepTypeFromBiome(int biome)
{
    return SoundOf(biome).worldStep;
}

FootStepType AudioManager::GetRoomStepTypeFromBiome(int biome)
{
    return SoundOf(biome).roomStep;
}

void AudioManager::PlayRandomManHoller(bool woman)
{
    // One source serves every holler, so a new one cuts off the last.
    manHoller->Stop();
    manHoller->pitch = woman ? 1.5f : 1.0f;
    manHoller->clip = Random::Pick(manHollers);
    manHoller->Play();
}

void AudioManager::ClearAllMusics()
{
    for (AudioSource* source : SourcesUnder(*musicsFolder)) {
        // A fade still running would overwrite the volume that is restored below.
        Tween::Cancel(*source);
        source->Stop();
        source->SetVolume(baseMusicVolume);
    }
}

AudioSource& AudioManager::GetMusicIntroByBiome(int biome) const
{
    return *(this->*SoundOf(biome).intro);
}

AudioSource& AudioManager::GetMusicByBiome(int biome) const
{
    return *(this->*SoundOf(biome).loop);
}

void AudioManager::FadeMusics(float from, float to)
{
    for (AudioSource* source : SourcesUnder(*musicsFolder)) {
        // Two fades on one source would both write its volume.
        Tween::Cancel(*source);
        Tween::Value(*source, from, to, MUSIC_FADE_SECONDS, [source](float volume) { source->SetVolume(volume); });
    }
}

void AudioManager::EnterRoom(int biome, int roomType)
{
    AudioSource& intro = GetMusicIntroByBiome(biome);
    AudioSource& loop = GetMusicByBiome(biome);

    if (Contains(QUIET_ROOMS, roomType)) {
        if (!loop.IsPlaying()) {
            ClearAllMusics();
            loop.Play();
        }
        // Also needed when the loop was already playing, as the room before may have been a loud
        // one. With the default base volume it falls from 0.4 to 0.1 in one second.
        FadeMusics(baseMusicVolume, QUIET_MUSIC_VOLUME);
    } else if (roomType == RoomTypes::BOSS) {
        ClearAllMusics();
        bossRoomIntro->PlayDelayed(SILENCE_BEFORE_BOSS);
        // Both delays count from now: with an 8 s intro, the intro starts at 1 s and the loop at 9
        // s.
        bossRoom->PlayDelayed(SILENCE_BEFORE_BOSS + bossRoomIntro->clip.length);
    } else if (roomType == RoomTypes::STARTING && biome != Biomes::GREENLANDS_INTERIOR) {
        ClearAllMusics();
        village->Play();
    } else if (roomType != RoomTypes::STARTING && (loop.IsPlaying() || intro.IsPlaying())) {
        // All music sources share one volume, so any of them tells whether a quiet room came before.
        if (greenLand->Volume() < baseMusicVolume)
            FadeMusics(greenLand->Volume(), baseMusicVolume);
    } else {
        // Reached when neither source of this biome is playing, and for the starting room of
        // GREENLANDS_INTERIOR.
        ClearAllMusics();
        intro.Play();
        loop.PlayDelayed(intro.clip.length);
    }
}

} // namespace qv
