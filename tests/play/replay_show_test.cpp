#include "play/replay_show.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "course/catalogue.h"
#include "play/replay_check.h"
#include "play/roll.h"
#include "play/status_text.h"
#include "tests/play/fake_play_host.h"
#include "tests/play/replay_holes.h"

namespace {

/// The fake host, also keeping every hole the status bar named, in order.
class HoleNamingHost : public FakePlayHost {
public:
    void SetPanelText(int panel, const std::string& text) override {
        FakePlayHost::SetPanelText(panel, text);
        if (panel == kHolePanel && (holesNamed.empty() || holesNamed.back() != text))
            holesNamed.push_back(text);
    }
    std::vector<std::string> holesNamed;
};

class ReplayShowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { course_ = new Course(BuildCourse()); }
    static void TearDownTestSuite() { delete course_; }

    static ReplayHole Searched(int number) { return SearchedHole(*course_, number); }

    /// Seven short taps from the tee of hole `number`: the hole ends with 9, not in the cup.
    static ReplayHole SevenTaps(int number) {
        return PlayedHole(*course_, number, std::vector<BallVelocity>(kStrokeLimit, {0.3f, 0.0f}));
    }

    /// The frames the show takes: per hole the turn of the view, the aim and roll of each
    /// stroke and the drop when the ball ends in the cup; then the closing pause.
    static int ExpectedFrames(const Replay& replay) {
        int frames = ReplayShow::kClosingFrames;
        const ReplayVerdict verdict = VerifyReplay(replay, *course_);
        for (std::size_t h = 0; h < replay.holes.size(); ++h) {
            const ReplayHole& played = replay.holes[h];
            Solid solid;
            LoadHole(*course_, played.hole, solid);
            frames += ReplayShow::kIntroFrames;
            for (const ReplayStroke& s : played.strokes) {
                BallState ball;
                ball.face = s.face;
                ball.x = s.x;
                ball.y = s.y;
                ball.z = s.z;
                ball.vx = s.vx;
                ball.vy = s.vy;
                StrokeState stroke;
                frames +=
                    ReplayShow::kAimFrames +
                    Roll(solid, (*course_)[played.hole], ball, stroke, kMostReplayFrames).frames;
            }
            if (verdict.holes[h].strokes != kStrokeLimitScore) frames += ReplayShow::kDropFrames;
        }
        return frames;
    }

    static Course* course_;
};
Course* ReplayShowTest::course_ = nullptr;

TEST_F(ReplayShowTest, PlaysAReplayToItsEndHoleByHoleAtTheGamesSpeed) {
    Replay replay;
    replay.name = "Anna";
    replay.holes = {Searched(1), SevenTaps(3), Searched(23)};
    ASSERT_TRUE(VerifyReplay(replay, *course_).valid);
    const int expected = ExpectedFrames(replay);

    HoleNamingHost host;
    ReplayShow show(*course_, replay);
    std::int64_t ticks = 100000;
    show.Start(ticks, host);
    EXPECT_EQ(show.CurrentHole(), 1);
    int frames = 0;
    // A wake-up within the same 20 ms frame runs nothing.
    ASSERT_TRUE(show.AppIdle(ticks + 5, host));
    while (frames < expected + 1000) {
        ticks += 20;
        ++frames;
        if (!show.AppIdle(ticks, host)) break;
    }
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(show.CurrentHole(), 0);

    EXPECT_EQ(host.holesNamed, (std::vector<std::string>{HoleText(1, (*course_)[1].name),
                                                         HoleText(3, (*course_)[3].name),
                                                         HoleText(23, (*course_)[23].name)}));
    EXPECT_EQ(host.panels[kNamePanel], "Anna");
    EXPECT_EQ(host.panels[kPromptPanel], kReplayPrompt);
    const auto count = [&](Sound sound) {
        return std::count(host.sounds.begin(), host.sounds.end(), sound);
    };
    const std::size_t strokes = replay.holes[0].strokes.size() + replay.holes[1].strokes.size() +
                                replay.holes[2].strokes.size();
    EXPECT_EQ(count(Sound::Hit), static_cast<long>(strokes));
    // Two holes end in the cup, one with the laugh of the seventh stroke.
    EXPECT_EQ(count(Sound::Applause) + count(Sound::Clap), 2);
    EXPECT_EQ(count(Sound::Laugh), 1);
    // The drop is drawn with the cup's rim over the ball, without its shadow.
    EXPECT_EQ(host.rims.size(), 2u * ReplayShow::kDropFrames);
    // Every stroke's roll moved the ball sprite: the same drawing path as play.
    EXPECT_GT(host.balls, static_cast<int>(strokes));
}

TEST_F(ReplayShowTest, AnEmptyReplayIsOverAtOnce) {
    FakePlayHost host;
    ReplayShow show(*course_, Replay{});
    show.Start(0, host);
    EXPECT_FALSE(show.AppIdle(20, host));
    EXPECT_TRUE(host.drawings.empty());
}
}  // namespace
