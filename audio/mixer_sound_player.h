#pragma once

#include <array>
#include <memory>

#include "audio/audio_mixer.h"
#include "seams/platform.h"

inline constexpr int kSoundCount = 6;

/// The game's six wave sounds, decoded once from the program's resources and played through
/// the mixer: a new sound cuts off the one still sounding, a no-stop sound is dropped while
/// another sounds. Without an audio device the game is silent.
class MixerSoundPlayer : public SoundPlayer {
public:
    /// `deviceAvailable`: whether an audio device pulls `mixer` (it rests while the mix is
    /// silent).
    MixerSoundPlayer(AudioMixer& mixer, bool deviceAvailable);

    void Play(Sound sound, bool noStop) override;

private:
    AudioMixer& mixer_;
    bool deviceAvailable_;
    std::array<std::shared_ptr<const MixWave>, kSoundCount> waves_;  // by Sound; none if damaged
};
