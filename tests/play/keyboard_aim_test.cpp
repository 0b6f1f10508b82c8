/*
 * Tests aiming by keyboard through PlayLoop::AimKeyPressed. The first arrow key shows a line of
 * kKeyboardAimFirstLength aimed at the cup. Turn keys then move it by 3° (0.5° with Shift) and
 * length keys by 5 pixels (1 with Shift). Esc takes the line back, and a stroke key strikes
 * exactly as a mouse drag along the same line would. Every line shown or taken away adds one entry
 * to the host's inverted list, so an even count means no line is left. KeysForBestStroke searches
 * turns and lengths with the game's own Roll to play a hole by keys alone.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "course/angles.h"
#include "play/roll.h"
#include "tests/play/play_fixture.h"

namespace {
// One key pressed `times` times in a row, with or without Shift.
struct KeyPress {
    AimKey key;
    bool shift = false;
    int times = 1;
};

// Each test starts with a one-player tournament already waiting in Aiming.
class KeyboardAiming : public PlayFixture {
protected:
    // The ASSERT ends a test at once if the start does not reach Aiming, since every key test
    // needs a waiting ball.
    void SetUp() override {
        Players({1});
        loop_.StartTournamentPlay();
        ASSERT_EQ(game_.playState, PlayState::Aiming);
    }
    // Presses run in list order, each repeated its `times`, so a list reads as a sequence of
    // keystrokes.
    void Press(const std::vector<KeyPress>& presses) {
        for (const KeyPress& press : presses)
            for (int i = 0; i < press.times; ++i) loop_.AimKeyPressed(press.key, press.shift);
    }
    AimPoint Start() const { return {game_.aim.startX, game_.aim.startY}; }
    AimPoint End() const { return {game_.aim.endX, game_.aim.endY}; }
    // The drawn line's length in screen pixels; its ends are whole pixels, so it matches
    // keyboardAim.length only to about a pixel.
    double LineLength() const {
        return std::hypot(game_.aim.endX - game_.aim.startX, game_.aim.endY - game_.aim.startY);
    }
    /// The direction, in degrees on the ground, in which the current aim line sends the ball.
    double StrokeDirection() const {
        // The line is turned into the ground velocity a fine stroke would give under the current
        // spin and tilt, and atan2(vy, vx) gives its ground direction.
        const BallVelocity v =
            StrokeVelocity(AimMode::Fine, game_.view.spin, game_.view.tilt, Start(), End());
        return std::atan2(v.vy, v.vx) * kDegreesPerRadian;
    }
    // std::remainder brings the difference into [-180, 180] before abs, so 359 and 1 are 2 degrees
    // apart, not 358.
    static double DegreesApart(double a, double b) {
        return std::abs(std::remainder(a - b, 360.0));
    }
    // Showing a line and erasing it each add one entry, so an odd count means a line is still on
    // screen.
    bool AllLinesErased() const { return host_.inverted.size() % 2 == 0; }
};

TEST_F(KeyboardAiming, FirstArrowKeyShowsAMediumLineWhoseStrokeGoesStraightAtTheCup) {
    for (const float spin : {0.0f, 37.0f, 90.0f, 181.5f, 300.0f}) {
        for (const AimKey key :
             {AimKey::TurnLeft, AimKey::TurnRight, AimKey::Longer, AimKey::Shorter}) {
            SCOPED_TRACE(::testing::Message() << "spin " << spin << " key " << int(key));
            game_.view.spin = spin;
            host_.inverted.clear();
            // Any of the four line keys shows the first line while the ball waits, so each must
            // return true.
            ASSERT_TRUE(loop_.AimKeyPressed(key, false));
            // Only the line appears: the first key neither turns nor stretches it.
            ASSERT_EQ(host_.inverted.size(), 1u);
            // The line starts at the ball's screen point raised 7 pixels, the same spot Strike
            // presses the mouse.
            EXPECT_EQ(game_.aim.startX, static_cast<int>(game_.ballOnScreen.screenX));
            EXPECT_EQ(game_.aim.startY, static_cast<int>(game_.ballOnScreen.screenY - 7));
            EXPECT_EQ(host_.inverted[0].width, 1);
            // Rounding to whole pixels leaves the length within one pixel of
            // kKeyboardAimFirstLength.
            EXPECT_NEAR(LineLength(), kKeyboardAimFirstLength, 1.0);
            const double toCup =
                std::atan2(game_.solid.cupY - game_.ball.y, game_.solid.cupX - game_.ball.x) *
                kDegreesPerRadian;
            // Whole pixels 125 away from the ball leave the direction within half a degree.
            EXPECT_LT(DegreesApart(StrokeDirection(), toCup), 0.5);
            // Esc between cases, so each spin and key begins with no line shown.
            loop_.AimKeyPressed(AimKey::TakeBack, false);
            EXPECT_TRUE(AllLinesErased());
        }
    }
}

TEST_F(KeyboardAiming, TurnAndLengthKeysMoveTheLineByTheirSteps) {
    struct Case {
        AimKey key;
        bool shift;
        double turn;
        int stretch;
    };
    const Case cases[] = {
        {AimKey::TurnLeft, false, 3.0, 0}, {AimKey::TurnRight, false, -3.0, 0},
        {AimKey::TurnLeft, true, 0.5, 0},  {AimKey::TurnRight, true, -0.5, 0},
        {AimKey::Longer, false, 0.0, 5},   {AimKey::Shorter, false, 0.0, -5},
        {AimKey::Longer, true, 0.0, 1},    {AimKey::Shorter, true, 0.0, -1},
    };
    // The first press only shows the line, so the cases below measure each key's step alone; each
    // case starts where the previous one left off.
    loop_.AimKeyPressed(AimKey::Longer, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.key) << (c.shift ? " with Shift" : ""));
        const KeyboardAim before = game_.keyboardAim;
        const std::size_t lines = host_.inverted.size();
        ASSERT_TRUE(loop_.AimKeyPressed(c.key, c.shift));
        // Compared through DegreesApart, so a turn that wraps past 360 still matches.
        EXPECT_NEAR(DegreesApart(game_.keyboardAim.angle, before.angle + c.turn), 0.0, 1e-9);
        EXPECT_EQ(game_.keyboardAim.length, before.length + c.stretch);
        // The old line is erased and the new one drawn.
        ASSERT_EQ(host_.inverted.size(), lines + 2);
        // Of the two new entries, the second is the new line; its x1, y1 is the line's far end.
        EXPECT_EQ(host_.inverted[lines + 1].x1, game_.aim.endX);
        EXPECT_EQ(host_.inverted[lines + 1].y1, game_.aim.endY);
        EXPECT_NEAR(LineLength(), game_.keyboardAim.length, 1.0);
    }
}

TEST_F(KeyboardAiming, LeftTurnsTheStrokeAnticlockwiseOnTheScreen) {
    loop_.AimKeyPressed(AimKey::Longer, false);
    const AimPoint before = End();
    // 30 × 3° = 90°.
    Press({{AimKey::TurnLeft, false, 30}});  // 90 degrees
    // The line from the ball turns from `before` a quarter turn anticlockwise (y down).
    const int bx = before.x - game_.aim.startX, by = before.y - game_.aim.startY;
    // With y pointing down, a quarter turn anticlockwise takes the offset (bx, by) to (by, -bx):
    // right (1, 0) becomes up (0, -1).
    EXPECT_NEAR(game_.aim.endX - game_.aim.startX, by, 1.0);
    EXPECT_NEAR(game_.aim.endY - game_.aim.startY, -bx, 1.0);
}

TEST_F(KeyboardAiming, LineStaysWithinTheFineStrokesLongestAndNeverVanishes) {
    loop_.AimKeyPressed(AimKey::Longer, false);
    for (int turn = 0; turn < 8; ++turn) {
        SCOPED_TRACE(turn);
        // Each round turns 15 × 3° = 45°, so eight rounds go all the way round. 60 presses of 5
        // pixels overshoot, and the length must stop at the fine stroke's longest line.
        Press({{AimKey::TurnLeft, false, 15}, {AimKey::Longer, false, 60}});
        EXPECT_EQ(game_.keyboardAim.length, LongestAimLine(AimMode::Fine));
        EXPECT_LE(LineLength(), LongestAimLine(AimMode::Fine));
        // At every angle the drawn line stays within 1.5 pixels below the longest line and never
        // above it.
        EXPECT_GE(LineLength(), LongestAimLine(AimMode::Fine) - 1.5);
        Press({{AimKey::Shorter, false, 60}});
        EXPECT_EQ(game_.keyboardAim.length, kKeyboardAimShortest);
    }
}

TEST_F(KeyboardAiming, KeysDoNothingWhileTheBallDoesNotWaitOrTheMouseAims) {
    // Stroke keys and Esc need a keyboard aim line first.
    for (const AimKey key : {AimKey::FineStroke, AimKey::StrongStroke, AimKey::TakeBack})
        EXPECT_FALSE(loop_.AimKeyPressed(key, false));

    // The same press point as a mouse aim. Once the mouse is down, keys are refused and no
    // keyboard line starts.
    const int x = static_cast<int>(game_.ballOnScreen.screenX);
    const int y = static_cast<int>(game_.ballOnScreen.screenY - 7);
    loop_.MouseDown(MouseButton::Left, x, y);
    EXPECT_FALSE(loop_.AimKeyPressed(AimKey::Longer, false));
    EXPECT_FALSE(game_.keyboardAim.active);
    // Releasing 40 pixels to the right strikes, so the keys below are tried while the ball rolls
    // and after the stop.
    loop_.MouseUp(x + 40, y);

    ASSERT_EQ(game_.playState, PlayState::Rolling);
    EXPECT_FALSE(loop_.AimKeyPressed(AimKey::Longer, false));
    loop_.StopTournamentPlay();
    EXPECT_FALSE(loop_.AimKeyPressed(AimKey::Longer, false));
    EXPECT_TRUE(host_.inverted.size() % 2 == 0);
}

TEST_F(KeyboardAiming, MouseCannotTakeOverAKeyboardAim) {
    loop_.AimKeyPressed(AimKey::Longer, false);
    const std::size_t lines = host_.inverted.size();
    const int x = static_cast<int>(game_.ballOnScreen.screenX);
    const int y = static_cast<int>(game_.ballOnScreen.screenY - 7);
    // While a keyboard line is shown, the whole mouse press, drag and release is ignored: no new
    // line and no stroke.
    loop_.MouseDown(MouseButton::Left, x, y);
    loop_.MouseMove(x + 100, y);
    loop_.MouseUp(x + 100, y);
    EXPECT_EQ(game_.playState, PlayState::Aiming);
    EXPECT_EQ(host_.inverted.size(), lines);
    EXPECT_EQ(Player(1).strokes[game_.tournament.currentHole], 0);
}

TEST_F(KeyboardAiming, EscTakesTheLineBackWithoutAStroke) {
    Press({{AimKey::Longer}, {AimKey::TurnRight, false, 4}});
    ASSERT_TRUE(loop_.AimKeyPressed(AimKey::TakeBack, false));
    EXPECT_TRUE(AllLinesErased());
    EXPECT_FALSE(game_.keyboardAim.active);
    EXPECT_EQ(game_.playState, PlayState::Aiming);
    // Esc counts no stroke and plays no sound.
    EXPECT_EQ(Player(1).strokes[game_.tournament.currentHole], 0);
    EXPECT_TRUE(host_.sounds.empty());
    // The next arrow starts afresh, straight away from the cup.
    const KeyboardAim first = game_.keyboardAim;
    loop_.AimKeyPressed(AimKey::TurnLeft, false);
    EXPECT_EQ(game_.keyboardAim.length, kKeyboardAimFirstLength);
    // The new line's angle differs from the turned one, so Esc does not keep the turn.
    EXPECT_NE(game_.keyboardAim.angle, first.angle);
}

TEST_F(KeyboardAiming, StopErasesTheKeyboardLine) {
    loop_.AimKeyPressed(AimKey::Longer, false);
    loop_.StopTournamentPlay();
    EXPECT_TRUE(AllLinesErased());
    EXPECT_FALSE(game_.keyboardAim.active);
}

// A keyboard stroke must be the very stroke a mouse drag along the same line gives: the same
// count, the same sound and panels and the same velocity to the bit.
TEST_F(KeyboardAiming, KeyboardStrokeIsTheMouseStrokeAlongTheSameLine) {
    // Lines of many turns and lengths, each struck once fine and once strong.
    const std::vector<std::vector<KeyPress>> aims = {
        {{AimKey::Longer}},
        {{AimKey::Longer, false, 6}},
        {{AimKey::TurnLeft, false, 7}, {AimKey::Shorter, false, 3}},
        {{AimKey::TurnRight, true, 13}, {AimKey::Longer, true, 4}},
        {{AimKey::TurnRight, false, 45}, {AimKey::Longer, false, 40}},  // the longest line
        {{AimKey::TurnLeft, false, 100}, {AimKey::Shorter, false, 30}},
        {{AimKey::Shorter, false, 40}},                                // the shortest line
        {{AimKey::TurnLeft, true, 31}, {AimKey::Shorter, false, 16}},  // a strong line's length
    };
    // Snapshots of the turn's starting state, so the keyboard run and the mouse run start alike.
    const Tournament tournament = game_.tournament;
    const BallState ball = game_.ball;
    const ViewAngles view = game_.view;
    for (const AimMode mode : {AimMode::Fine, AimMode::Strong}) {
        for (std::size_t n = 0; n < aims.size(); ++n) {
            SCOPED_TRACE(::testing::Message() << "aim " << n << " mode " << int(mode));
            // Restores the tournament, ball, view and state, and clears the host's records, so
            // both runs' lines, sounds and panels compare from empty.
            const auto rewind = [&] {
                game_.tournament = tournament;
                game_.ball = ball;
                game_.view = view;
                game_.playState = PlayState::Aiming;
                host_.inverted.clear();
                host_.sounds.clear();
                host_.panels.clear();
            };
            rewind();
            Press(aims[n]);
            const AimPoint start = Start(), end = End();
            ASSERT_TRUE(loop_.AimKeyPressed(
                mode == AimMode::Strong ? AimKey::StrongStroke : AimKey::FineStroke, false));
            EXPECT_EQ(game_.aim.mode, mode);
            // A stroke key takes its line away before the ball rolls.
            EXPECT_TRUE(AllLinesErased());
            const BallState keyed = game_.ball;
            const Tournament keyedTournament = game_.tournament;
            const auto keyedSounds = host_.sounds;
            const auto keyedPanels = host_.panels;
            const AimPoint keyedEnd = End();

            rewind();
            // Right button for a strong stroke and left for a fine one, dragged to exactly the
            // keyboard line's end.
            loop_.MouseDown(mode == AimMode::Strong ? MouseButton::Right : MouseButton::Left,
                            start.x, start.y);
            loop_.MouseMove(end.x, end.y);
            loop_.MouseUp(end.x, end.y);
            EXPECT_EQ(keyedEnd.x, game_.aim.endX);
            EXPECT_EQ(keyedEnd.y, game_.aim.endY);
            // Compared with bit_cast so that any difference in rounding between the two paths
            // fails.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(keyed.vx),
                      std::bit_cast<std::uint32_t>(game_.ball.vx));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(keyed.vy),
                      std::bit_cast<std::uint32_t>(game_.ball.vy));
            EXPECT_EQ(keyed.vz, game_.ball.vz);
            EXPECT_EQ(game_.playState, PlayState::Rolling);
            const PlayerRecord& keyedPlayer = keyedTournament.players[1];
            EXPECT_EQ(keyedPlayer.strokes, Player(1).strokes);
            EXPECT_EQ(keyedPlayer.totalStrokes, Player(1).totalStrokes);
            EXPECT_EQ(keyedPlayer.overPar, Player(1).overPar);
            EXPECT_EQ(keyedSounds, host_.sounds);
            EXPECT_EQ(keyedPanels, host_.panels);
        }
    }
}

/// The keys that take a fresh keyboard aim of the current turn to the line whose stroke,
/// by the game's own physics, holes out or ends nearest the cup.
std::vector<KeyPress> KeysForBestStroke(const Game& game) {
    // The same start point the first arrow key gives the line.
    const AimPoint start{static_cast<int>(game.ballOnScreen.screenX),
                         static_cast<int>(game.ballOnScreen.screenY - 7)};
    // The angle of the first key's line, straight at the cup, which the turns below are counted
    // from.
    const double first = AimAngleFor(game.view.spin, game.view.tilt, game.solid.cupX - game.ball.x,
                                     game.solid.cupY - game.ball.y);
    const Hole& hole = game.course[game.tournament.currentHole];
    std::vector<KeyPress> best;
    double bestDistance = 1e30;
    for (int halfDegrees = 0; halfDegrees <= 120; ++halfDegrees) {
        // Straight at the cup first, then ever wider to either side.
        const int turn = (halfDegrees + 1) / 2 * (halfDegrees % 2 == 0 ? 1 : -1);
        // Even lengths from 2 to 250 pixels.
        for (int length = 2; length <= 250; length += 2) {
            const AimPoint end = KeyboardAimEnd(start, first + turn * kAimFineTurnStep, length);
            const BallVelocity v =
                StrokeVelocity(AimMode::Fine, game.view.spin, game.view.tilt, start, end);
            BallState ball = game.ball;
            ball.vx = v.vx;
            ball.vy = v.vy;
            StrokeState stroke;
            // The stroke is rolled on a copy of the ball for at most 3000 steps, leaving the game
            // untouched.
            const RollResult result = Roll(game.solid, hole, ball, stroke, 3000);
            // A hole-out scores -1, so it beats every miss, since distances are never negative.
            const double distance =
                result.outcome == RollOutcome::Sinking
                    ? -1.0
                    : std::hypot(ball.x - game.solid.cupX, ball.y - game.solid.cupY);
            // Only a strictly nearer end replaces the best, so on a tie the straighter line found
            // first stays.
            if (distance >= bestDistance) continue;
            bestDistance = distance;
            // The stretch is split into unshifted 5-pixel presses and shifted 1-pixel presses: 23
            // gives 4 Longer and then 3 with Shift.
            const int stretch = length - kKeyboardAimFirstLength;
            best = {{AimKey::Longer},  // shows the line
                    {turn > 0 ? AimKey::TurnLeft : AimKey::TurnRight, true, std::abs(turn)},
                    {stretch > 0 ? AimKey::Longer : AimKey::Shorter, false, std::abs(stretch) / 5},
                    {stretch > 0 ? AimKey::Longer : AimKey::Shorter, true, std::abs(stretch) % 5},
                    {AimKey::FineStroke}};
            // The first line that holes out is taken at once, without searching further.
            if (distance < 0) return best;
        }
    }
    return best;
}

TEST_F(KeyboardAiming, AHoleIsPlayedToTheCupByKeysAlone) {
    const int hole = game_.tournament.currentHole;
    bool holed = false;
    // At most seven strokes. Each ball rolls for up to 5000 frames and sinks for up to 100, and
    // then the intro runs to the next turn.
    for (int stroke = 1; stroke <= 7 && !holed; ++stroke) {
        SCOPED_TRACE(stroke);
        ASSERT_EQ(game_.playState, PlayState::Aiming);
        Press(KeysForBestStroke(game_));
        ASSERT_EQ(game_.playState, PlayState::Rolling);
        for (int i = 0; i < 5000 && game_.playState == PlayState::Rolling; ++i) Frame();
        holed = game_.playState == PlayState::Sinking;
        for (int i = 0; i < 100 && game_.playState == PlayState::Sinking; ++i) Frame();
        RunIntro();
    }
    EXPECT_TRUE(holed);
    EXPECT_TRUE(Player(1).holeDone[hole]);
    // The searched strokes must hole out at par or better.
    EXPECT_LE(Player(1).strokes[hole], game_.course[hole].par);
    // With one player, holing out moves play on to another hole.
    EXPECT_NE(game_.tournament.currentHole, hole);
}
}  // namespace
