// The tune in the mixer (stop, resume, end and restart), the music player over it, and the
// refusal of files it cannot play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "audio/audio_mixer.h"
#include "audio/midi_file_check.h"
#include "audio/mixer_music_player.h"
#include "audio/synth_log.h"
#include "tests/app/test_platform.h"
#include "tools/generators/midi_file.h"
#include "tools/generators/pcm_wave.h"
#include "tools/generators/tune.h"

namespace {
using Mode = MusicPlayer::Mode;
using Bytes = std::vector<std::uint8_t>;

/// A rendered tune of `frames` frames whose left sample counts the frames from 1.
std::shared_ptr<RenderedTune> CountingTune(std::size_t frames) {
    // Each frame carries its one-based index in the left channel, so a pulled sample names the
    // frame the mixer played. For example, frame 299 holds 300. The right channel stays zero.
    auto tune = std::make_shared<RenderedTune>(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        tune->Frame(frame)[0] = static_cast<std::int16_t>(frame + 1);
        tune->Frame(frame)[1] = 0;
    }
    // Publishing every frame and then finishing gives the mixer a tune that is fully rendered and
    // already ended. The late-rendering test below publishes in steps instead.
    tune->Publish(frames);
    tune->Finish();
    return tune;
}

/// A device of our own: pulls the mixer block by block and keeps the left channel.
struct HandDevice {
    // The mixer writes interleaved stereo, left then right, into 2 * frames samples, and only the
    // even-indexed samples are kept. For example, Pull(3) returns stereo[0], stereo[2] and
    // stereo[4].
    std::vector<std::int16_t> Pull(int frames) {
        std::vector<std::int16_t> stereo(2 * frames), left(frames);
        mixer.Mix(stereo.data(), frames);
        for (int i = 0; i < frames; ++i) left[i] = stereo[2 * i];
        return left;
    }
    // The tests call the tune methods on this mixer directly, while Pull drives it the way an
    // audio callback would.
    AudioMixer mixer;
};

// After 300 frames the last left sample is 300. StopTune silences the very next block. PlayTune
// with a new play number resumes at frame 301, and after that one frame TunePlace reads 301.
TEST(TuneInTheMixer, StopKeepsThePlaceAndPlayResumesThere) {
    HandDevice device;
    device.mixer.SetTune(CountingTune(1000));
    device.mixer.PlayTune(1);
    EXPECT_EQ(device.Pull(300).back(), 300);
    device.mixer.StopTune();
    EXPECT_EQ(device.Pull(100), std::vector<std::int16_t>(100, 0));  // silent at once
    device.mixer.PlayTune(2);
    EXPECT_EQ(device.Pull(1).front(), 301);
    EXPECT_EQ(device.mixer.TunePlace(), 301u);
}

// All 1000 frames fit in one pull of 1024: index 999 holds 1000 and index 1000 is silent. A
// further 4096 frames bring no second report, so the report list holds only the play number 7.
// PlayTune(8) after the end starts again at frame 1.
TEST(TuneInTheMixer, TheEndIsReportedOnceForItsPlayAndPlayingAgainStartsOver) {
    HandDevice device;
    std::vector<unsigned> ends;
    device.mixer.SetTuneEndReport([&](unsigned play) { ends.push_back(play); });
    device.mixer.SetTune(CountingTune(1000));
    device.mixer.PlayTune(7);
    const std::vector<std::int16_t> last = device.Pull(1024);
    EXPECT_EQ(last[999], 1000);
    EXPECT_EQ(last[1000], 0);  // nothing after the end
    device.Pull(4096);
    EXPECT_EQ(ends, std::vector<unsigned>{7});
    device.mixer.PlayTune(8);
    EXPECT_EQ(device.Pull(1).front(), 1);
}

// Nothing is published at first, so the first 50 frames are silent and the tune's place does not
// move. After Publish(40), the next pull plays frames 0 to 39 and then falls silent at index 40.
// After Publish(100) and Finish, frames 40 to 99 fill indices 0 to 59, and the end is reported
// once.
TEST(TuneInTheMixer, FramesNotRenderedYetAreWaitedForInSilence) {
    HandDevice device;
    int ends = 0;
    device.mixer.SetTuneEndReport([&](unsigned) { ++ends; });
    auto tune = std::make_shared<RenderedTune>(100);
    for (std::size_t frame = 0; frame < 100; ++frame) tune->Frame(frame)[0] = 5;
    device.mixer.SetTune(tune);
    device.mixer.PlayTune(1);
    EXPECT_EQ(device.Pull(50), std::vector<std::int16_t>(50, 0));  // nothing rendered: late
    tune->Publish(40);
    const std::vector<std::int16_t> some = device.Pull(50);
    EXPECT_EQ(some[39], 5);
    EXPECT_EQ(some[40], 0);
    tune->Publish(100);
    tune->Finish();
    EXPECT_EQ(device.Pull(100)[59], 5);
    EXPECT_EQ(ends, 1);
}

/// A tune file made by the test: `notes` short notes of one key from tick 0 on, `step`
/// ticks apart (480 ticks a quarter, 120 beats a minute).
Bytes NotesTune(int notes, std::uint32_t step, std::uint32_t length) {
    // An event at tick 0 precedes the notes. The key rises by one per note and wraps after 24. For
    // example, NotesTune(4, 120, 100) places notes at ticks 0, 120, 240 and 360, and the last one
    // ends at tick 460.
    MidiTrack track;
    track.Add(0, {0xC0, 0});
    for (int i = 0; i < notes; ++i) track.Note(i * step, length, 0, 60 + i % 24, 100);
    return MidiFileBytes(480, {track});
}

class MusicPlayerTest : public ::testing::Test {
protected:
    // A failed write fails the test but still returns the path.
    std::string File(const std::string& name, const Bytes& bytes) {
        const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }
    /// Pulls the mixer, letting the GUI thread's queue run, until `done` or ten seconds.
    template <typename Done>
    void PullUntil(Done done) {
        // The deadline keeps a condition that never comes true from hanging the run. Each round
        // pulls 1024 frames, then runs the GUI queue so that reports posted from the mixer are
        // delivered.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            device.Pull(1024);
            QCoreApplication::processEvents();
            std::this_thread::yield();
        }
    }

    // QTemporaryDir removes the folder and its files when the fixture is destroyed.
    QTemporaryDir folder;
    HandDevice device;
};

// Every case must fail to open. Play and Stop on the unopened player must then change nothing: the
// mode stays NotOpen, there is no report, and the shared mixer stays silent.
TEST_F(MusicPlayerTest, WhatCannotBeOpenedLeavesThePlayerClosedAndSilent) {
    const std::string good = File("good.mid", NotesTune(2, 240, 200));
    Bytes cut = NotesTune(8, 240, 200);
    // Dropping the last 9 bytes leaves a track whose declared length runs past the end of the
    // file.
    cut.resize(cut.size() - 9);
    const std::string cutFile = File("cut.mid", cut);
    const std::string kFont = "/usr/share/sounds/sf2/default-GM.sf2";
    // Each case names what is wrong, whether a device is offered, the sound font and tune paths,
    // and the stderr text expected. An empty expected text means nothing may be written.
    const struct {
        const char* what;
        bool deviceAvailable;
        std::string soundFont;
        std::string file;
        std::string said;  // on stderr
    } cases[] = {
        {"no audio device", false, kFont, good, ""},
        {"no sound font", true, "/no/such/font.sf2", good, ""},
        {"a sound font that is not one", true, good, good,
         "quelvane: synthesiser: fluid_is_soundfont(): expected RIFF chunk id '0x46464952' but "
         "got '0x6468544D'.\n"},
        {"no file", true, kFont, "no-such-tune.mid", ""},
        {"no folder", true, kFont, "/no/such/quelvane.mid", ""},
        {"a damaged file", true, kFont, cutFile,
         "quelvane: the tune " + cutFile +
             " is damaged (a track runs past the end of the file); the game plays on without "
             "music\n"},
    };
    for (const auto& c : cases) {
        // A fresh player per case means one case cannot leave the next one opened, while the mixer
        // checked for silence is shared across all cases.
        MixerMusicPlayer player(device.mixer, c.deviceAvailable, c.soundFont);
        int reports = 0;
        player.NotifyOnce([&] { ++reports; });
        // Capture wraps only Open, so only its messages are compared.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(player.Open(c.file)) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();
        player.Play();
        player.Stop();
        EXPECT_EQ(player.CurrentMode(), Mode::NotOpen) << c.what;
        EXPECT_EQ(reports, 0) << c.what;
        EXPECT_EQ(device.Pull(256), std::vector<std::int16_t>(256, 0)) << c.what;
        // Other tests' synthesiser messages may stand before ours.
        if (c.said.empty())
            EXPECT_EQ(said, "") << c.what;
        else
            EXPECT_THAT(said, testing::EndsWith(c.said)) << c.what;
    }
}

// Four notes ending at tick 460 stay under one quarter, which is half a second at 120 beats a
// minute, so the end arrives well within the ten-second limit.
TEST_F(MusicPlayerTest, TheEndIsReportedOnceOnTheGuiThreadAndTheLoopStartsOver) {
    MixerMusicPlayer player(device.mixer, true);
    ASSERT_TRUE(player.Open(File("short.mid", NotesTune(4, 120, 100))));  // half a second
    int reports = 0;
    player.NotifyOnce([&] { ++reports; });
    player.Play();
    EXPECT_EQ(player.CurrentMode(), Mode::Playing);
    bool audible = false;
    // The condition pulls a block of its own and records any non-zero sample, which proves the
    // tune sounded before its end was reported.
    PullUntil([&] {
        for (std::int16_t sample : device.Pull(1024)) audible = audible || sample != 0;
        return reports > 0;
    });
    EXPECT_TRUE(audible);
    EXPECT_EQ(reports, 1);
    // After the end the player is Stopped rather than NotOpen, so the file stays open for the next
    // Play.
    EXPECT_EQ(player.CurrentMode(), Mode::Stopped);
    // Pulling far past the end and running the queue again must not bring a second report.
    device.Pull(8192);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 1);  // one end, one report

    player.Play();  // from the start again
    EXPECT_EQ(player.CurrentMode(), Mode::Playing);
    device.Pull(10);
    // A place of 10 after ten frames shows that Play started from frame 0 rather than from where
    // the tune had ended.
    EXPECT_EQ(device.mixer.TunePlace(), 10u);
}

// Stop calls the registered notification at once, with no processEvents in between, so reports is
// already 1.
TEST_F(MusicPlayerTest, StopReportsAtOnceAndAnEndQueuedBeforeItIsIgnored) {
    MixerMusicPlayer player(device.mixer, true);
    ASSERT_TRUE(player.Open(File("short.mid", NotesTune(4, 120, 100))));
    int reports = 0;
    player.NotifyOnce([&] { ++reports; });
    player.Play();
    // Waiting for the place to move past 0 makes sure the stop lands in the middle of the tune.
    PullUntil([&] { return device.mixer.TunePlace() > 0; });
    player.Stop();
    EXPECT_EQ(reports, 1);
    const std::size_t place = device.mixer.TunePlace();
    device.Pull(4096);
    EXPECT_EQ(device.mixer.TunePlace(), place);  // stopped where it was

    // The tune ends on the audio thread; before its report is handled, the user stops and
    // starts again: the stale end must not end the new play.
    player.Play();
    PullUntil([&] { return !device.mixer.TunePlaying(); });  // played out, report queued
    // A new notification is registered because the first one was used by the earlier Stop. That
    // Stop's report brings the count to 2, and any end left in the queue must neither report again
    // nor leave the new play stopped.
    player.NotifyOnce([&] { ++reports; });
    player.Stop();
    player.Play();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(player.CurrentMode(), Mode::Playing);
}

// Without an audio device, the main window shows the music item unchecked and disabled, and the
// player is never opened.
TEST(MusicWithoutDevice, TheWindowDisablesMusicAndRunsSilent) {
    AudioMixer mixer;
    MixerMusicPlayer music(mixer, false);
    TestPlatform doubles;
    TForm1 form({doubles.clock, doubles.random, doubles.sounds, music, doubles.prompt, doubles.urls,
                 doubles.store, doubles.help, doubles.tournament, doubles.replays});
    EXPECT_FALSE(form.Music->isChecked());
    EXPECT_FALSE(form.Music->isEnabled());
    EXPECT_EQ(music.CurrentMode(), Mode::NotOpen);
}

// The bracketed numbers give each event's offset into the file. The changed helper copies the good
// file and overwrites single bytes; at() throws if an offset is out of range.
TEST(MidiFileCheck, FindsWhatIsDamaged) {
    // One track: program change, a note on, a note off a quarter later, end of track.
    const Bytes good{'M',  'T',  'h',  'd',  0,    0, 0, 6,  0, 0, 0, 1, 0x01, 0xE0,  //
                     'M',  'T',  'r',  'k',  0,    0, 0, 16,                          //
                     0x00, 0xC0, 0x00,                                                // [22]
                     0x00, 0x90, 0x3C, 0x64,                                          // [25]
                     0x83, 0x60, 0x80, 0x3C, 0x00,                                    // [29]
                     0x00, 0xFF, 0x2F, 0x00};                                         // [34]
    // An empty string means no fault was found.
    EXPECT_EQ(MidiFileFault(good), "");
    EXPECT_EQ(MidiFileFault(QuelvaneTuneBytes()), "");
    // Each case breaks one rule of the file layout. Offset 11 is the low byte of the track count,
    // so 2 claims a track that is absent. Offset 21 is the low byte of the track length, so 0x7F
    // claims more bytes than follow. Offsets 12 and 13 hold the ticks per quarter. The 13-byte
    // slice is shorter than the 14-byte header.
    auto changed = [&](std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes) {
        Bytes bytes = good;
        for (auto [at, value] : changes) bytes.at(at) = value;
        return bytes;
    };
    const struct {
        Bytes bytes;
        const char* fault;
    } cases[] = {
        {{}, "not a MIDI file"},
        {Bytes(good.begin(), good.begin() + 13), "not a MIDI file"},
        {changed({{0, 'X'}}), "not a MIDI file"},
        {changed({{9, 7}}), "its header is damaged"},            // format 7
        {changed({{12, 0}, {13, 0}}), "its header is damaged"},  // no ticks per quarter
        {changed({{11, 2}}), "a track is missing"},
        {changed({{21, 0x7F}}), "a track runs past the end of the file"},
        {changed({{24, 0x90}}), "a channel message is cut short"},
        {changed({{34, 0x80}, {35, 0x80}, {36, 0x80}, {37, 0x80}}),
         "a delta time runs past its track"},
        {changed({{23, 0x05}}), "a data byte without a status"},
        {changed({{23, 0xF4}}), "a system message inside a track"},
        {changed({{37, 0x05}}), "an event runs past its track"},
    };
    // The expected fault text doubles as the failure message, so a failing case names itself.
    for (const auto& c : cases) EXPECT_EQ(MidiFileFault(c.bytes), c.fault) << c.fault;
}

// Five lines a second over three seconds of 100 calls a millisecond gives 15 written lines, with
// 100000 - 5 = 99995 left out each second.
TEST(SynthLog, AFloodOfMessagesIsHeldToAFewLinesASecondAndTheRestCounted) {
    LineBudget budget(5);
    int written = 0;
    for (int ms = 0; ms < 3000; ++ms)
        for (int i = 0; i < 100; ++i) written += budget.Take(ms);
    EXPECT_EQ(written, 15);
    // Each call returns only the count for seconds that have ended since the last call. At 2999 ms
    // seconds 0 and 1 are over, at 3000 ms second 2 is over, and at 4000 ms nothing new has been
    // left out.
    EXPECT_EQ(budget.LeftOut(2999), 2 * 99995);  // the seconds that are over
    EXPECT_EQ(budget.LeftOut(3000), 99995);
    EXPECT_EQ(budget.LeftOut(4000), 0);
    // A new second starts with a fresh budget, so Take succeeds again.
    EXPECT_TRUE(budget.Take(4000));
}
}  // namespace
