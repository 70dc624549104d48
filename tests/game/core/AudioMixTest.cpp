/*
 * Measures the loudness of the mixed sound that the game produces through an OpenAL loopback
 * device. BootWith writes the two sound switches into the save and boots; Listen then steps the
 * game and mixes in lockstep. Loudness is compared with two thresholds, or between rooms.
 */
#include "game/core/AudioManager.h"
#include "game/dungeon/Biomes.h"
#include "game/dungeon/RoomTypes.h"
#include "platform/audio/OpenAlAudio.h"
#include "support/GameTest.h"
#include "support/Sound.h"

namespace qv {
namespace {

constexpr float SILENT = 1e-5f;
constexpr float AUDIBLE = 1e-3f;

/// Listens to what the real scene sends to the speakers.
class AudioMixTest : public GameTest {
protected:
    AudioMixTest() { options.audio = &device; }
    // The device belongs to this class and is destroyed before the base, so the game that uses it
    // has to be closed first.
    ~AudioMixTest() override { Close(); }

    /// The loudness of the next two seconds.
    float Listen()
    {
        constexpr int FRAMES_PER_SECOND = 60;
        std::vector<float> heard;
        for (int frame = 0; frame < 2 * FRAMES_PER_SECOND; ++frame) {
            game->Step();
            // Mixing a sixtieth of a second per step keeps fades and sound in time with each
            // other.
            std::ranges::copy(device.Mix(OpenAlAudio::LOOPBACK_RATE / FRAMES_PER_SECOND), std::back_inserter(heard));
        }
        return Loudness(heard);
    }

    /// The loudness of a room's music once whatever sounded on the way in has died away.
    float MusicOf(int roomType)
    {
        Game().audioManager->StopFootStep();
        Game().audioManager->EnterRoom(Biomes::SWAMP, roomType);
        Listen();
        return Listen();
    }

    float WithAnEffect()
    {
        Game().audioManager->chestOpen->Play();
        return Listen();
    }

    void BootWith(bool music, bool effects)
    {
        // A second boot reuses the device, so the music of the running game is cleared first.
        if (game)
            Game().audioManager->ClearAllMusics();
        EditSave([=](Save& save) {
            save.settingsData.musicsOFF = !music;
            save.settingsData.soundEffectsOFF = !effects;
        });
        Boot();
    }

    OpenAlAudio device{Installation::AssetFolder(), OpenAlAudio::Output::loopback};
};

TEST_F(AudioMixTest, ItCarriesMusicAndEffectsFadesInAQuietRoomAndObeysBothSwitches)
{
    BootWith(true, false);
    EXPECT_GT(Listen(), AUDIBLE) << "the title's music";
    const float quiet = MusicOf(RoomTypes::SHOP);
    EXPECT_GT(quiet, AUDIBLE);
    // The quiet room plays at 0.1 and the fight at 0.4, a ratio of 0.25; the wide tolerance allows
    // for the two measurements hearing different stretches of music.
    EXPECT_NEAR(quiet / MusicOf(RoomTypes::COMBAT), 0.25f, 0.12f);
    Game().audioManager->MuteMusics(true);
    Listen();
    EXPECT_LT(WithAnEffect(), SILENT) << "both off";

    BootWith(false, true);
    Listen();
    EXPECT_LT(MusicOf(RoomTypes::COMBAT), SILENT) << "music off";
    EXPECT_GT(WithAnEffect(), AUDIBLE);
}

} // namespace
} // namespace qv
