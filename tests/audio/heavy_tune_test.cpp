// A tune far too heavy for the synthesiser to render in real time never holds up the
// window: it renders on its own thread, plays late, and the frame timer keeps its pace.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include "audio/audio_mixer.h"
#include "audio/mixer_music_player.h"
#include "tests/audio/audio_device_with_driver.h"
#include "tools/generators/midi_file.h"
#include "tools/generators/pcm_wave.h"

namespace {
TEST(HeavyTune, TwoHundredThousandNotesAtOnceLeaveTheFrameLoopAtItsPace) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("flood.mid").toStdString();
    MidiTrack track;
    for (int i = 0; i < 200000; ++i) track.Note(0, 8 * 480, i % 16, 36 + i % 60, 100);
    ASSERT_TRUE(WriteFileBytes(file, MidiFileBytes(480, {track})));

    AudioMixer mixer;
    const auto device = AudioDeviceWithDriver(mixer, "dummy");
    ASSERT_TRUE(device->Available());
    MixerMusicPlayer music{mixer, device->Available()};
    testing::internal::CaptureStderr();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(music.Open(file));  // as the main window does when it is made
    const qint64 openMs = clock.elapsed();

    // The frame loop's 20 ms timer; the tune starts playing in its first frame.
    std::vector<qint64> gaps;
    qint64 last = clock.elapsed();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        gaps.push_back(now - last);
        last = now;
        if (gaps.size() == 1) music.Play();
    });
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    frames.start(20);
    loop.exec();
    const std::string said = testing::internal::GetCapturedStderr();

    ASSERT_GE(gaps.size(), 2u);
    std::vector<qint64> sorted(gaps.begin() + 1, gaps.end());
    std::sort(sorted.begin(), sorted.end());
    std::cout << "open " << openMs << " ms; " << sorted.size() << " frames, median gap "
              << sorted[sorted.size() / 2] << " ms, longest " << sorted.back() << " ms\n";
    // Rendering on the GUI thread froze it for seconds; a loaded test machine still keeps
    // within a few frames.
    EXPECT_LT(sorted.back(), 200);
    EXPECT_EQ(music.CurrentMode(), MusicPlayer::Mode::Playing);
    EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 15) << said;
}
}  // namespace
