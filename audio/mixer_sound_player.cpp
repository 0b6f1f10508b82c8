#include "audio/mixer_sound_player.h"

#include <QFile>
#include <iostream>

#include "audio/wave_decoding.h"

namespace {
// The resource name of each sound, in the order of `Sound`.
constexpr const char* kWaveNames[kSoundCount] = {"HIT",      "BOUNCE", "UH",
                                                 "APPLAUSE", "CLAP",   "LAUGH"};
}  // namespace

// The sounds are a resource of a static library, so the program must ask for them by name.
static void InitSoundResources() {
    Q_INIT_RESOURCE(sounds);
}

MixerSoundPlayer::MixerSoundPlayer(AudioMixer& mixer, bool deviceAvailable)
    : mixer_(mixer), deviceAvailable_(deviceAvailable) {
    InitSoundResources();
    for (int index = 0; index < kSoundCount; ++index) {
        const char* name = kWaveNames[index];
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        std::string fault;
        auto samples = DecodeWave(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), fault);
        if (!samples) {
            std::cerr << "quelvane: the sound " << name << " is damaged and stays silent (" << fault
                      << ")\n";
            continue;
        }
        waves_[index] = std::make_shared<const MixWave>(MixWave{name, std::move(*samples)});
    }
}

void MixerSoundPlayer::Play(Sound sound, bool noStop) {
    if (!deviceAvailable_) return;
    if (const auto& wave = waves_[static_cast<int>(sound)]) mixer_.PlayWave(wave, noStop);
}
