// The six wave sounds through the mixer: which one sounds is read from the mixer's own
// place in the wave, moved on here by pulling frames as the audio device would.
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio/audio_format.h"
#include "audio/audio_mixer.h"
#include "audio/mixer_sound_player.h"
#include "audio/wave_decoding.h"
#include "tests/audio/audio_device_with_driver.h"
#include "tools/generators/game_sounds.h"

namespace {
// Each test gets a fresh mixer and a player that is told the device is available. No device pulls
// from the mixer, so a wave moves on only when Pull mixes frames.
class SoundMixingTest : public ::testing::Test {
protected:
    /// The device plays `frames` frames; returns the loudest sample it got.
    int Pull(int frames) {
        // Two interleaved samples per frame, one for each channel, as the stereo expectations of
        // the mixing test show.
        std::vector<std::int16_t> out(2 * frames);
        mixer.Mix(out.data(), frames);
        int loudest = 0;
        // The sample is widened to int before abs, so -32768 gives 32768.
        for (std::int16_t sample : out) loudest = std::max(loudest, std::abs(int{sample}));
        return loudest;
    }

    /// The length of the wave `name` at the mix rate, from the wave our generator makes.
    static int FramesOf(const std::string& name) {
        // Multiplying before dividing truncates only once. For example, 1000 samples at half the
        // mix rate last 2000 frames.
        for (const NamedSound& sound : GameSounds())
            if (sound.name == name)
                return static_cast<int>(sound.sound.samples.size() * kMixRate /
                                        sound.sound.sampleRate);
        // An unknown name gives 0 frames.
        return 0;
    }

    AudioMixer mixer;
    // The second argument is the device's availability; the silent-device test passes false, and
    // then Play does nothing.
    MixerSoundPlayer sounds{mixer, true};
};

TEST_F(SoundMixingTest, EachSoundLastsAsLongAsItsWaveToTheFrame) {
    for (const auto& [sound, name] :
         {std::pair{Sound::Hit, "HIT"}, {Sound::Applause, "APPLAUSE"}}) {
        const int frames = FramesOf(name);
        sounds.Play(sound, false);
        // Stopping one frame short leaves exactly one frame of the wave, so the next single frame
        // must end it. A peak above 1000 shows the wave is really heard.
        EXPECT_GT(Pull(frames - 1), 1000) << name;
        EXPECT_FALSE(mixer.SoundingWave().empty()) << name;
        Pull(1);
        EXPECT_EQ(mixer.SoundingWave(), "") << name;
        // Once the wave has ended nothing more is mixed, and 100 further frames are all zero.
        EXPECT_EQ(Pull(100), 0) << name;
    }
}

TEST_F(SoundMixingTest, ANewSoundCutsOffTheOneStillPlaying) {
    sounds.Play(Sound::Applause, false);
    // Only a quarter of the applause is used, so most of it would still remain if it were not cut
    // off.
    Pull(FramesOf("APPLAUSE") / 4);
    sounds.Play(Sound::Clap, false);
    Pull(FramesOf("CLAP") - 1);
    EXPECT_EQ(mixer.SoundingWave(), "CLAP");
    Pull(1);
    EXPECT_EQ(mixer.SoundingWave(), "");  // the clap's length, not what was left of the applause
}

TEST_F(SoundMixingTest, BounceIsDroppedWhileAnotherSoundPlaysToItsLastFrame) {
    sounds.Play(Sound::Hit, false);
    Pull(FramesOf("HIT") - 1);  // one frame of the hit is left
    // A second argument of true marks a sound that is dropped while any other sound plays, even
    // when that sound has only one frame left.
    sounds.Play(Sound::Bounce, true);
    EXPECT_EQ(mixer.SoundingWave(), "HIT");
    Pull(1);
    EXPECT_EQ(mixer.SoundingWave(), "");
    sounds.Play(Sound::Bounce, true);  // quiet now: it plays
    Pull(100);
    sounds.Play(Sound::Bounce, true);  // dropped, so the first still ends on time
    // The 100 frames already pulled plus FramesOf - 101 leave the first bounce one frame from its
    // end. That holds only if the second Play did not restart it.
    Pull(FramesOf("BOUNCE") - 101);
    EXPECT_EQ(mixer.SoundingWave(), "BOUNCE");
    Pull(1);
    EXPECT_EQ(mixer.SoundingWave(), "");
}

TEST_F(SoundMixingTest, EachSoundPlaysItsOwnWave) {
    const std::pair<Sound, const char*> waves[] = {
        {Sound::Hit, "HIT"},           {Sound::Bounce, "BOUNCE"}, {Sound::Uh, "UH"},
        {Sound::Applause, "APPLAUSE"}, {Sound::Clap, "CLAP"},     {Sound::Laugh, "LAUGH"}};
    for (const auto& [sound, name] : waves) {
        // Play with false replaces the sounding wave at once, so its name can be read without
        // pulling a frame.
        sounds.Play(sound, false);
        EXPECT_EQ(mixer.SoundingWave(), name);
    }
}

TEST(SoundMixing, TheWaveIsMixedOverTheTuneOnBothChannelsWithoutWrappingAround) {
    AudioMixer mixer;
    auto tune = std::make_shared<RenderedTune>(4);
    const std::int16_t tuneSamples[] = {30000, -30000, 100, 200, 0, 0, -5, 5};
    std::copy(std::begin(tuneSamples), std::end(tuneSamples), tune->Frame(0));
    tune->Publish(4);
    tune->Finish();
    mixer.SetTune(tune);
    mixer.PlayTune(1);
    // A mono wave of three samples, added equally to the left and right channels.
    mixer.PlayWave(std::make_shared<const MixWave>(MixWave{"LOUD", {10000, 10000, 7}}), false);
    std::int16_t out[8];
    mixer.Mix(out, 4);
    // Frame 0 is 30000+10000, clamped to 32767, and -30000+10000 = -20000. Frame 1 adds 10000 to
    // 100 and 200, and frame 2 adds 7 to both zeros. Frame 3 comes after the three-sample wave,
    // leaving the tune's -5 and 5.
    EXPECT_EQ(std::vector<std::int16_t>(out, out + 8),
              (std::vector<std::int16_t>{32767, -20000, 10100, 10200, 7, 7, -5, 5}));
}

TEST(SoundMixing, WithoutAnAudioDeviceTheGameIsSilent) {
    AudioMixer mixer;
    // A driver name that matches no driver, so the device reports itself unavailable.
    const auto device = AudioDeviceWithDriver(mixer, "no-such-driver");
    EXPECT_FALSE(device->Available());
    MixerSoundPlayer sounds{mixer, device->Available()};
    sounds.Play(Sound::Hit, false);
    EXPECT_EQ(mixer.SoundingWave(), "");
}

TEST(WaveDecoding, OurWavesDecodeToTheMixRateAndDamagedOnesAreRefused) {
    const MonoSound hit = GameSounds().front().sound;
    const std::vector<std::uint8_t> good = PcmWaveBytes(hit);
    std::string fault;
    const auto samples = DecodeWave(good, fault);
    ASSERT_TRUE(samples) << fault;
    // The decoded length is resampled to the mix rate with the same formula as FramesOf.
    EXPECT_EQ(samples->size(), hit.samples.size() * kMixRate / hit.sampleRate);

    // Copies the good bytes and overwrites count bytes from offset at with value, damaging one
    // header field.
    auto changed = [&](std::size_t at, std::size_t count, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = good;
        std::fill_n(bytes.begin() + at, count, value);
        return bytes;
    };
    // The offsets follow the standard RIFF/WAVE header: the RIFF tag at 0, WAVE at 8, the fmt
    // chunk id at 12, the channel count at 22 and the sample rate at 24.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } damaged[] = {
        {"nothing", {}},
        {"not a RIFF file", changed(0, 1, 'X')},
        {"not a WAVE", changed(8, 1, 'X')},
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"no format chunk", changed(12, 1, 'X')},
        {"no channels", changed(22, 2, 0)},
        {"no sample rate", changed(24, 4, 0)},
    };
    for (const auto& c : damaged) {
        // Cleared before each case, so that a message left by an earlier case cannot pass the
        // check.
        fault.clear();
        EXPECT_FALSE(DecodeWave(c.bytes, fault)) << c.what;
        EXPECT_FALSE(fault.empty()) << c.what;
    }
}
}  // namespace
