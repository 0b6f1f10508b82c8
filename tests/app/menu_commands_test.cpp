/*
 * Drives the main window through its menus, function keys and modal dialogs on the offscreen
 * platform. The tests check menu enabling, close confirmation, dialog placement, the music and
 * sound switches, and a full tournament played with the mouse. MenuCommandsTest holds a test
 * platform whose prompt records each question, and a window shown after its splash is cleared. A
 * modal dialog blocks inside the trigger that opens it, so a test queues its dialog actions first
 * with WhenModal or a timer, and only then triggers the command. The queued callback runs inside
 * the dialog's event loop and must close or accept the dialog for the trigger to return.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/main_window.h"
#include "app/status_bar.h"
#include "tests/app/mouse_play.h"
#include "tests/app/splash_gone.h"
#include "tests/app/test_platform.h"
#include "tests/play/stroke_finder.h"
#include "windows/course_dialog.h"
#include "windows/players_dialog.h"

namespace {
class MenuCommandsTest : public ::testing::Test {
protected:
    MenuCommandsTest() {
        // Every test starts from a shown window with the splash already gone.
        SplashGone(form);
        form.show();
    }

    /// Presses a function key on the main window, made active first as a user's click would.
    void Press(Qt::Key key) {
        // The offscreen platform does not hand activation back when a modal dialog closes.
        QApplication::setActiveWindow(&form);
        // Fails the test if the window does not become active within the wait, since the key click
        // below is sent to it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, key);
    }

    /// Runs `act` inside the next modal loop; the modal window is its argument.
    void WhenModal(std::function<void(QWidget&)> act) {
        // A zero-delay timer fires only once an event loop runs, here the modal loop that the
        // following trigger enters. `act` is copied into the callback so it outlives this call.
        // The ASSERT inside returns only from the callback.
        QTimer::singleShot(0, &form, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            act(*modal);
        });
    }
    /// Presses `key` on the main window and reports whether a modal window opened (it is closed).
    bool KeyOpensAWindow(Qt::Key key) {
        bool opened = false;
        // The 20 ms timer fires either inside a modal loop the key opened or during the 40 ms wait
        // that follows, so `opened` is set before it is read. A modal window found there is closed
        // so the press can return.
        QTimer::singleShot(20, &form, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        Press(key);
        QTest::qWait(40);
        return opened;
    }
    void AcceptPlayer(const QString& name) {
        WhenModal([&](QWidget&) {
            TForm3& dialog = form.Form3();
            // Each code point goes to name field 3 as its own key event carrying that text and no
            // key code, so characters outside ASCII reach the field whole.
            for (char32_t c : name.toUcs4())
                QTest::sendKeyEvent(QTest::Click, dialog.Name[3], Qt::Key_unknown,
                                    QString::fromUcs4(&c, 1), Qt::NoModifier);
            // Button1 accepts the dialog, ending the modal loop that the trigger below enters.
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        });
        form.Players->trigger();
    }
    struct Menus {
        bool start, stop, players, courses, scoreboard;
        // Defaulted equality lets a whole row of states be compared in one check.
        bool operator==(const Menus&) const = default;
    };
    Menus MenuStates() const {
        // Enabled states of Start, Stop, Players, Courses and Scoreboard, in that order.
        return {form.Start->isEnabled(), form.Stop->isEnabled(), form.Players->isEnabled(),
                form.Courses->isEnabled(), form.Scoreboard->isEnabled()};
    }

    TestPlatform platform{1000000};
    RecordingPrompt& prompt = platform.prompt;
    TForm1 form{platform.Seams()};
};

TEST_F(MenuCommandsTest, FunctionKeysReachOnlyTheGameItemsAndFollowTheEnablingTable) {
    // Without players, Start and Scoreboard are off. F2 and F3, shown beside the Options items,
    // open neither dialog and start nothing.
    EXPECT_EQ(MenuStates(), (Menus{false, false, true, true, false}));
    EXPECT_FALSE(KeyOpensAWindow(Qt::Key_F2));  // not the players dialog
    EXPECT_FALSE(KeyOpensAWindow(Qt::Key_F3));  // not the course dialog
    EXPECT_EQ(form.GameState().playState, PlayState::Idle);

    AcceptPlayer("Ann");
    // One accepted player enables Start and Scoreboard.
    EXPECT_EQ(MenuStates(), (Menus{true, false, true, true, true}));

    Press(Qt::Key_F2);
    EXPECT_TRUE(TournamentInPlay(form.GameState().playState));
    // During play Start, Players and Courses are disabled and Stop is enabled.
    EXPECT_EQ(MenuStates(), (Menus{false, true, false, false, true}));

    prompt.answer = Prompt::Answer::Yes;
    Press(Qt::Key_F3);
    // ASSERT, since the next line reads asked[0].
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].caption, "Stop Tournament?");
    // After a stop confirmed through F3, the table returns to its pre-start row.
    EXPECT_EQ(MenuStates(), (Menus{true, false, true, true, true}));
}

TEST_F(MenuCommandsTest, CloseAsksOnlyWhileATournamentIsPlayed) {
    struct Case {
        PlayState state;
        Prompt::Answer answer;
        bool asks, closes;
    };
    const Case cases[] = {
        {PlayState::Idle, Prompt::Answer::No, false, true},
        {PlayState::TournamentOver, Prompt::Answer::No, false, true},
        {PlayState::Aiming, Prompt::Answer::No, true, false},
        {PlayState::Rolling, Prompt::Answer::No, true, false},
        {PlayState::Sinking, Prompt::Answer::Yes, true, true},
        {PlayState::TurnIntro, Prompt::Answer::No, true, false},
        {PlayState::TurnIntro, Prompt::Answer::Yes, true, true},
    };
    // Each case re-shows the window, clears the log and sets the answer and the state. Idle and
    // TournamentOver close at once. Every in-play state asks once and closes only on Yes, and no
    // case changes the play state.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        form.show();
        prompt.asked.clear();
        prompt.answer = c.answer;
        form.GameState().playState = c.state;
        form.Exit->trigger();
        EXPECT_EQ(form.isVisible(), !c.closes);
        ASSERT_EQ(prompt.asked.size(), c.asks ? 1u : 0u);
        EXPECT_EQ(form.GameState().playState, c.state);
        if (!c.asks) continue;
        EXPECT_EQ(prompt.asked[0].text, "Are you sure you want to quit the tournament?");
        EXPECT_EQ(prompt.asked[0].caption, "Exit Quelvane?");
        EXPECT_EQ(prompt.asked[0].buttons, Prompt::Buttons::YesNo);
        EXPECT_EQ(prompt.asked[0].icon, Prompt::Icon::Exclamation);
        EXPECT_EQ(prompt.asked[0].defaultAnswer, Prompt::Answer::No);
    }
    form.GameState().playState = PlayState::Rolling;
    prompt.answer = Prompt::Answer::No;
    form.show();
    // close() returns false when the close is refused.
    EXPECT_FALSE(form.close());  // the close box takes the same path
}

TEST_F(MenuCommandsTest, DialogsOpenCentredAndTheCourseDialogPausesTheAttract) {
    bool pausedWhileOpen = false;
    QPoint placed, expected;
    // The expected top-left centres the dialog on the main frame with integer halves. A 640-wide
    // frame at x 100 and a 300-wide dialog give 100 + 340 / 2 = 270.
    WhenModal([&](QWidget& dialog) {
        // The attract is paused only while the course dialog is open, and resumes after it closes.
        pausedWhileOpen = form.GameState().attractPaused;
        const QRect main = form.frameGeometry(), own = dialog.frameGeometry();
        placed = own.topLeft();
        expected = {main.left() + (main.width() - own.width()) / 2,
                    main.top() + (main.height() - own.height()) / 2};
        dialog.close();
    });
    form.Courses->trigger();
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_EQ(placed, expected);
    EXPECT_FALSE(form.GameState().attractPaused);
    EXPECT_FALSE(form.Form4().isVisible());

    // PlayersAccepted is set beforehand, so the value read inside shows that opening the players
    // dialog clears it.
    form.Form3().PlayersAccepted = true;
    bool acceptedWhileOpen = true;
    WhenModal([&](QWidget& dialog) {
        acceptedWhileOpen = form.Form3().PlayersAccepted;
        const QRect main = form.frameGeometry(), own = dialog.frameGeometry();
        placed = own.topLeft();
        expected = {main.left() + (main.width() - own.width()) / 2,
                    main.top() + (main.height() - own.height()) / 2};
        dialog.close();
    });
    form.Players->trigger();
    EXPECT_FALSE(acceptedWhileOpen);
    EXPECT_EQ(placed, expected);
}

TEST_F(MenuCommandsTest, ANameOutsideAsciiReachesTheStatusBarIntact) {
    // A name with accented letters and a symbol, all outside ASCII, goes through the dialog to
    // panel 2.
    const QString name = QString::fromUtf8("Jürgen Ström ⛳");
    AcceptPlayer(name);
    form.StartClick();
    EXPECT_EQ(form.StatusBar1()->PanelText(2), name);
}

TEST_F(MenuCommandsTest, MusicStopsResumesAndStartsOverAtTheEnd) {
    FakeMusicPlayer& music = platform.music;
    // Building the window opens the tune and plays it.
    EXPECT_EQ(music.calls, (std::vector<std::string>{"Open quelvane.mid", "Play"}));

    form.Music->trigger();  // off: stops, and the stop's report restarts nothing
    EXPECT_FALSE(form.Music->isChecked());
    EXPECT_EQ(music.mode, MusicPlayer::Mode::Stopped);
    form.Music->trigger();  // on: plays on from where it stopped
    EXPECT_TRUE(form.Music->isChecked());
    // Each End yields another Play, so the list ends with the Play from switching back on and one
    // Play per End.
    music.End();  // the tune ends: it starts over
    music.End();  // and again: the report keeps being asked for
    EXPECT_EQ(music.calls, (std::vector<std::string>{"Open quelvane.mid", "Play", "Stop", "Play",
                                                     "Play", "Play"}));
    EXPECT_EQ(music.mode, MusicPlayer::Mode::Playing);
}

TEST_F(MenuCommandsTest, MusicThatCannotBeOpenedSwitchesTheItemOff) {
    TestPlatform silent;
    // A tune that fails to open leaves Music unchecked and disabled, and nothing beyond the open
    // is tried.
    silent.music.opens = false;
    TForm1 withoutMusic{silent.Seams()};
    EXPECT_FALSE(withoutMusic.Music->isChecked());
    EXPECT_FALSE(withoutMusic.Music->isEnabled());
    EXPECT_EQ(silent.music.calls, std::vector<std::string>{"Open quelvane.mid"});
}

TEST_F(MenuCommandsTest, TheSoundItemGatesEverySound) {
    RecordingSounds& sounds = platform.sounds;
    PlayHost& host = form;
    form.Sound->trigger();
    EXPECT_FALSE(form.Sound->isChecked());
    // The Hit played while Sound is off is dropped, and only the Bounce after Sound is back on is
    // recorded.
    host.PlaySound(Sound::Hit, false);
    form.Sound->trigger();
    host.PlaySound(Sound::Bounce, true);
    EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::Bounce});
}
TEST_F(MenuCommandsTest, ATournamentSetUpInTheDialogsPlaysTheSelectedHolesBackward) {
    HandClock& clock = platform.clock;
    // A fixed seed makes the stroke search and the play repeat.
    platform.random.Seed(1210);
    WhenModal([&](QWidget&) {
        TForm3& dialog = form.Form3();
        // Names go into slots 2 and 6, so only those two play.
        QTest::keyClicks(dialog.Name[2], "Ann");
        QTest::keyClicks(dialog.Name[6], "Bob");
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    });
    form.Players->trigger();
    WhenModal([&](QWidget&) {
        TForm4& dialog = form.Form4();
        // Each click lands 8 pixels from the button's left edge at half its height.
        const auto click = [](QAbstractButton* button) {
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        };
        // Selected mode with holes 3 and 17 in Backward order, then OK.
        click(dialog.RadioGroup1Items->button(static_cast<int>(HoleCountMode::Selected)));
        click(dialog.CheckBox[3]);
        click(dialog.CheckBox[17]);
        click(dialog.RadioGroup2Items->button(static_cast<int>(HoleOrder::Backward)));
        click(dialog.Button1);
    });
    form.Courses->trigger();
    Game& game = form.GameState();
    // Closing the course dialog leaves the attract unpaused.
    EXPECT_FALSE(game.attractPaused);
    Press(Qt::Key_F2);
    ASSERT_EQ(game.playState, PlayState::Aiming);

    std::vector<int> holes;
    QWidget* client = form.ClientArea();
    // Each pass records the current hole when it changes. Passes outside Aiming advance the clock
    // by 20 ticks and run AppIdle. Aiming passes take the stroke FindStroke returns and drag it
    // from the ball to that end point. The 100000 bound ends a game that never reaches Idle.
    for (int frame = 0; frame < 100000 && game.playState != PlayState::Idle; ++frame) {
        if (holes.empty() || holes.back() != game.tournament.currentHole)
            holes.push_back(game.tournament.currentHole);
        if (game.playState != PlayState::Aiming) {
            clock.ticks += 20;
            form.AppIdle();
            continue;
        }
        const AimPoint end = FindStroke(game);
        MouseStroke(client, Qt::LeftButton, OnTheBall(game), QPoint(end.x, end.y));
    }
    ASSERT_EQ(game.playState, PlayState::Idle);
    // Backward order plays hole 17 before hole 3.
    EXPECT_EQ(holes, (std::vector<int>{17, 3}));
    for (int p = 1; p <= kPlayerSlots; ++p) {
        SCOPED_TRACE(p);
        const PlayerRecord& player = game.tournament.players[p];
        const bool plays = p == 2 || p == 6;
        // Both playing slots finish both holes with 1 to 9 strokes each and a total equal to their
        // sum. Every other slot stays at zero.
        for (int hole : {3, 17}) {
            EXPECT_EQ(player.holeDone[hole], plays ? 1 : 0);
            if (plays) {
                EXPECT_TRUE(player.strokes[hole] >= 1 && player.strokes[hole] <= 9);
            }
        }
        EXPECT_EQ(player.totalStrokes, plays ? player.strokes[3] + player.strokes[17] : 0);
    }
    // After the last hole the menus match the idle-with-players row.
    EXPECT_EQ(MenuStates(), (Menus{true, false, true, true, true}));
}
}  // namespace
