/*
 * Plays one MIDI tune through the shared AudioMixer, with the mode moving from NotOpen to Stopped
 * to Playing and back to Stopped. Open checks the device, the sound font and the file before it
 * creates the renderer and hands its tune to the mixer. Each Play is numbered, so an end report
 * from the audio thread is queued to guiThread_ and acted on only if it belongs to the current
 * play.
 */
#include "audio/mixer_music_player.h"

#include <fluidsynth.h>

#include <QFile>
#include <QFileInfo>
#include <iostream>
#include <utility>

#include "adapters/data_file.h"
#include "audio/midi_file_check.h"
#include "audio/synth_log.h"

MixerMusicPlayer::MixerMusicPlayer(AudioMixer& mixer, bool deviceAvailable, std::string soundFont)
    : mixer_(mixer), deviceAvailable_(deviceAvailable), soundFont_(std::move(soundFont)) {}

MixerMusicPlayer::~MixerMusicPlayer() {
    if (!renderer_) return;
    // The end report captures `this`, so it is removed from the mixer before the player goes away.
    mixer_.SetTuneEndReport(nullptr);
    mixer_.SetTune(nullptr);
}

bool MixerMusicPlayer::Open(const std::string& file) {
    // Opening happens once: a player that is already open, or one without a device, refuses.
    if (mode_ != Mode::NotOpen || !deviceAvailable_) return false;
    // A sound font not installed is a quiet "cannot be opened"; a damaged one makes the
    // synthesiser say why, in one line.
    if (!QFileInfo::exists(QString::fromStdString(soundFont_))) return false;
    RouteSynthLog();
    if (!fluid_is_soundfont(soundFont_.c_str())) return false;
    const QString path = FindDataFile(QString::fromStdString(file));
    QFile tune(path);
    if (!tune.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = tune.readAll();
    std::vector<std::uint8_t> midi(bytes.begin(), bytes.end());
    if (const std::string fault = MidiFileFault(midi); !fault.empty()) {
        std::cerr << "quelvane: the tune " << path.toStdString() << " is damaged (" << fault
                  << "); the game plays on without music\n";
        return false;
    }
    renderer_ = std::make_unique<TuneRenderer>(soundFont_, std::move(midi));
    mixer_.SetTune(renderer_->Tune());
    // This lambda runs on the audio thread under the mixer's lock, so it only queues TuneEnded on
    // guiThread_'s thread.
    mixer_.SetTuneEndReport([this](unsigned play) {
        QMetaObject::invokeMethod(
            &guiThread_, [this, play] { TuneEnded(play); }, Qt::QueuedConnection);
    });
    mode_ = Mode::Stopped;
    return true;
}

void MixerMusicPlayer::Play() {
    if (mode_ != Mode::Stopped) return;
    mode_ = Mode::Playing;
    // The new number lets TuneEnded tell this play's end apart from an end queued by an earlier
    // play.
    mixer_.PlayTune(++play_);
}

void MixerMusicPlayer::Stop() {
    if (mode_ == Mode::NotOpen) return;
    if (mode_ == Mode::Playing) mixer_.StopTune();
    mode_ = Mode::Stopped;
    Completed();
}

void MixerMusicPlayer::TuneEnded(unsigned play) {
    // A stop or a new play since the end was queued has already had its say.
    if (mode_ != Mode::Playing || play != play_) return;
    mode_ = Mode::Stopped;
    Completed();
}

void MixerMusicPlayer::Completed() {
    // The report is taken out before it is called, so it runs once, and a new report set during
    // the call is kept.
    if (auto report = std::exchange(report_, nullptr)) report();
}
