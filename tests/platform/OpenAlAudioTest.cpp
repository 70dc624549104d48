/*
 * Plays clips into a loopback output and compares what comes out with the decoded files. Each Mix
 * call takes the next stretch of sound, so the order and length of the Play, Mix and Stop calls
 * set the timing, and a Mix whose result is dropped just lets time pass.
 */
#include "platform/audio/OpenAlAudio.h"
#include "platform/Installation.h"
#include "platform/audio/OggFile.h"
#include "support/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

using Samples = std::vector<float>;

constexpr int SECOND = OpenAlAudio::LOOPBACK_RATE;
constexpr const char* INTRO = "music/swampIntro";
constexpr const char* LOOP = "music/swamp";
constexpr const char* EFFECT = "sounds/chestOpen";

/// A clip as its file holds it, in mono.
Samples Decoded(const std::string& clip)
{
    OggFile file(Installation::AssetFolder() / (clip + ".ogg"));
    const auto interleaved = file.Read(file.Frames(), false);
    Samples mono(file.Frames());
    // Channels are summed and not averaged, which is enough because Likeness ignores volume. In
    // stereo, samples 6 and 7 both go to frame 3.
    for (size_t i = 0; i < interleaved.size(); ++i)
        mono[i / file.Channels()] += interleaved[i];
    return mono;
}

/// 1 for the same wave at any volume. A shift by a few samples already lowers it.
double Likeness(std::span<const float> heard, std::span<const float> expected)
{
    // The heard part must be at least as long as the expected one; anything beyond that is
    // ignored. Silence gives 0 / 0, which is not a number and so fails EXPECT_GT.
    const double product = std::inner_product(expected.begin(), expected.end(), heard.begin(), 0.0);
    return product / expected.size() / (Loudness(heard.first(expected.size())) * Loudness(expected));
}

class OpenAlAudioTest : public ::testing::Test {
protected:
    OpenAlAudio audio{Installation::AssetFolder(), OpenAlAudio::Output::loopback};
};

TEST_F(OpenAlAudioTest, ALoopFollowsItsIntroOnTimeAndJoinsItselfWithoutAGap)
{
    const Samples intro = Decoded(INTRO);
    const Samples loop = Decoded(LOOP);
    audio.Play({.clip = INTRO});
    // Both clips are queued before the first Mix, so the delay counts from the intro's first
    // sample. The three Mix calls below then take exactly the intro, one pass of the loop, and the
    // first second of its next pass.
    audio.Play({.clip = LOOP, .delaySeconds = static_cast<float>(intro.size()) / SECOND, .loop = true});

    EXPECT_GT(Likeness(audio.Mix(intro.size()), intro), 0.999);
    EXPECT_GT(Likeness(audio.Mix(loop.size()), loop), 0.999);
    EXPECT_GT(Likeness(audio.Mix(SECOND), std::span(loop).first(SECOND)), 0.999);
}

TEST_F(OpenAlAudioTest, AnEffectSoundsOverTheMusicAndEndsByItself)
{
    const Samples effect = Decoded(EFFECT);
    const auto music = audio.Play({.clip = LOOP, .gain = 0.4f});
    const Samples musicAlone = audio.Mix(effect.size());
    audio.Stop(music);
    // Lets the stopped music die away, so that none of it reaches the second take.
    audio.Mix(SECOND);

    const auto again = audio.Play({.clip = LOOP, .gain = 0.4f});
    audio.Play({.clip = EFFECT});
    Samples rest = audio.Mix(effect.size());
    // Both takes play the music from its start at the same gain, so subtracting the first leaves
    // the effect alone.
    std::ranges::transform(rest, musicAlone, rest.begin(), std::minus());
    EXPECT_GT(Likeness(rest, effect), 0.99);

    audio.Stop(again);
    audio.Mix(SECOND / 10);
    // Only the music was stopped. Silence here means that the effect ended without a Stop.
    EXPECT_LT(Loudness(audio.Mix(SECOND)), 1e-5f);
}

TEST_F(OpenAlAudioTest, GainScalesAPlayingVoice)
{
    const auto loudnessAt = [this](float gain) {
        const auto voice = audio.Play({.clip = LOOP});
        audio.Mix(SECOND / 10);
        audio.SetGain(voice, gain);
        // Dropped, so that the second measured next holds only the new gain.
        audio.Mix(SECOND / 10);
        const float loudness = Loudness(audio.Mix(SECOND));
        audio.Stop(voice);
        // The voice is already stopped, and raising its gain must not bring it back: the check for
        // silence at gain 0 runs after such calls.
        audio.SetGain(voice, 1);
        return loudness;
    };
    EXPECT_NEAR(loudnessAt(0.25f) / loudnessAt(1), 0.25f, 0.01f);
    EXPECT_LT(loudnessAt(0), 1e-5f);
}

TEST_F(OpenAlAudioTest, APitchOfTwoPlaysTwiceAsFast)
{
    const Samples voice = Decoded("sounds/manHoller1");
    Samples everyOther;
    // Keeps samples 0, 2, 4 and so on, which is what double speed should sound like.
    for (size_t i = 0; i < voice.size(); i += 2)
        everyOther.push_back(voice[i]);
    audio.Play({.clip = "sounds/manHoller1", .pitch = 2});
    EXPECT_GT(Likeness(audio.Mix(everyOther.size()), everyOther), 0.99);
}

TEST(OpenAlAudioSpeakers, OpeningTheSpeakersLeavesTheTerminalToTheGame)
{
    // Where there is no sound card the sound libraries used to print their own complaints. With a card
    // nothing complains in any case, so this only tells something on a machine without one.
    ::testing::internal::CaptureStderr();
    try {
        OpenAlAudio speakers(Installation::AssetFolder());
    } catch (const std::runtime_error&) {
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "");
}

} // namespace
} // namespace qv
