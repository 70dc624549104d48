#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/SoundBank.h"

#include <vector>

namespace qv {

enum class FootStepType { mud, wood, snow, sand, earth };

/// The sound bank. Others play its sources directly; it chooses and fades the music of each room, keeps
/// the footsteps going and applies the two switches of the settings.
class AudioManager : public Component {
public:
    /// The pace of every walk, in seconds from step to step.
    static constexpr float WALKING_STEP_DELAY = 0.3f;

    Handle<Object> soundsFolder;
    Handle<Object> musicsFolder;

#define QV_DECLARE_SOURCE(name) Handle<AudioSource> name;
    QV_EFFECT_SOURCES(QV_DECLARE_SOURCE)
    QV_INTRO_SOURCES(QV_DECLARE_SOURCE)
    QV_LOOP_SOURCES(QV_DECLARE_SOURCE)
#undef QV_DECLARE_SOURCE

    Handle<AudioSource> manHoller;
    std::vector<AudioClip> manHollers;
    float baseMusicVolume = 0.4f;

    void MuteSoundsFX(bool mute);
    void MuteMusics(bool mute);

    void PlayFootStep(float _footStepDelay, FootStepType stepType);
    void StopFootStep()
    {
        footStepPlaying = false;
    }
    static FootStepType GetWorldStepTypeFromBiome(int biome);
    static FootStepType GetRoomStepTypeFromBiome(int biome);

    void PlayRandomManHoller(bool woman);

    void ClearAllMusics();
    AudioSource& GetMusicIntroByBiome(int biome) const;
    AudioSource& GetMusicByBiome(int biome) const;
    void EnterRoom(int biome, int roomType);

private:
    void Update() override;
    void FadeMusics(float from, float to);

    float footStepDelay = 1;
    double lastFootStepTime = 0;
    bool footStepPlaying = false;
    Handle<AudioSource> footStep;
};

} // namespace qv
