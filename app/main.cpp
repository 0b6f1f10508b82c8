// The program entry: the splash screen first, then the windows of the game, then the
// message loop. An exception that escapes any of it is reported in a message box.
#include <QElapsedTimer>
#include <QLocale>
#include <QThread>
#include <QWindow>

#include "adapters/desktop_url_opener.h"
#include "adapters/message_box_prompt.h"
#include "adapters/qsettings_store.h"
#include "adapters/replay_shelf_folder.h"
#include "adapters/standard_random.h"
#include "adapters/steady_clock.h"
#include "adapters/tournament_save_file.h"
#include "app/application_identity.h"
#include "app/exception_report.h"
#include "app/fixed_size_windows.h"
#include "app/game_application.h"
#include "app/interface_language.h"
#include "app/main_window.h"
#include "app/translated_prompt.h"
#include "audio/audio_library_log.h"
#include "audio/audio_mixer.h"
#include "audio/mixer_music_player.h"
#include "audio/mixer_sound_player.h"
#include "audio/sdl_audio_device.h"
#include "play/replay_file.h"
#include "render/game_pictures.h"
#include "windows/help_book.h"
#include "windows/help_window.h"
#include "windows/splash_screen.h"

namespace {
constexpr unsigned long kStillSplashMilliseconds = 2000;

// The window system shows a new window a moment later; the splash is painted as soon as
// it can be seen, so that the pause after it shows the whole picture. Clicks and timer
// ticks wait for the message loop.
void ShowAndPaintAtOnce(QWidget& window) {
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(
            QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers, 10);
    window.repaint();
}

int RunGame(GameApplication& application) {
    SetApplicationIdentity();
    FixedSizeWindows fixedSizes;
    application.installEventFilter(&fixedSizes);
    // The audio libraries' own chatter (ALSA looking for a card that is not there) stays
    // off stderr.
    RouteAudioLibraryLogs();

    TForm7 splash;
    ShowAndPaintAtOnce(splash);
    QThread::msleep(kStillSplashMilliseconds);

    SteadyClock clock;
    StandardRandom random;
    // One audio device mixes the sounds and the tune; without one the game runs silent.
    AudioMixer mixer;
    SdlAudioDevice audio{mixer};
    MixerSoundPlayer sounds{mixer, audio.Available()};
    MixerMusicPlayer music{mixer, audio.Available()};
    MessageBoxPrompt messageBoxes;
    TranslatedPrompt prompt{messageBoxes};
    DesktopUrlOpener urls;
    HelpWindow help;
    QSettingsStore store;
    TournamentSaveFile tournament;
    ReplayShelfFolder replays{kMostReplayBytes};
    const Platform platform{clock, random, sounds, music,      prompt,
                            urls,  store,  help,   tournament, replays};

    // The main window first, then the other windows in their order.
    TForm1 form1(platform);
    form1.Form2();
    form1.Form3();
    form1.Form4();
    form1.Form5();
    help.PlaceFirstBeside(form1);
    splash.HandOverTo(form1, form1.GameState().attractPaused);
    form1.show();
    // The splash stays above the main window; a desktop without a window manager needs
    // to be told so after the main window has appeared.
    splash.StayAbove(form1);
    return application.Run();
}
}  // namespace

int main(int, char* argv[]) {
    // The game reads no command line: Qt sees only the program's name, so none of its
    // options (-platform, -reverse, -session ...) act. Its environment variables still do.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    GameApplication application(qtArgc, qtArgv);
    // The user's language, as the system locale names it; English when the game does not
    // speak it.
    const QString language = InterfaceLanguage(QLocale::system().uiLanguages());
    InstallInterfaceLanguage(application, language);
    SetHelpLanguage(language);
    try {
        return RunGame(application);
    } catch (...) {
        MessageBoxPrompt prompt;
        return ReportException(prompt, std::current_exception());
    }
}
