/*
 * Creates an audio source for each name in the lists of effects, intros and loops, and stores it
 * in the audio manager's field of that name.
 */
#include "game/core/AudioManager.h"
#include "scene/Builders.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr int VOICE_CALL_COUNT = 5;

// The folder's name is part of the clip's path: a source x in the folder music plays music/x.
AudioSource& AddSource(Object& folder, const std::string& name, bool loop = false)
{
    return folder.AddChild(name).Add<AudioSource>(AudioClip::Named(folder.name + "/" + name), loop);
}

} // namespace

void BuildSoundBank(const Stage& stage)
{
    auto& audio = stage.systems.AddChild("audioManager").Add<AudioManager>();
    stage.game.audioManager = audio;

    // Apart from the manager and hidden, since sources need no calls from the engine to play.
    Object& bank = stage.systems.AddChild("soundBank");
    bank.SetActive(false);
    audio.soundsFolder = bank.AddChild("sounds");
    audio.musicsFolder = bank.AddChild("music");

// The field's name is also the clip's name, so the two have to be renamed together.
#define QV_ADD_EFFECT(name) audio.name = AddSource(*audio.soundsFolder, #name);
#define QV_ADD_INTRO(name) audio.name = AddSource(*audio.musicsFolder, #name);
#define QV_ADD_LOOP(name) audio.name = AddSource(*audio.musicsFolder, #name, true);
    QV_EFFECT_SOURCES(QV_ADD_EFFECT)
    QV_INTRO_SOURCES(QV_ADD_INTRO)
    QV_LOOP_SOURCES(QV_ADD_LOOP)

    for (int i = 1; i <= VOICE_CALL_COUNT; ++i)
        audio.manHollers.push_back(AudioClip::Named(fmt::format("sounds/manHoller{}", i)));
    // Starts with the first of manHoller1 to manHoller5, so the list must be filled before.
    audio.manHoller = audio.soundsFolder->AddChild("manHoller").Add<AudioSource>(audio.manHollers.front());
    audio.ClearAllMusics();
}

} // namespace qv
