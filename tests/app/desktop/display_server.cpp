/*
 * Starts a display server private to the desktop tests and records the environment that points Qt
 * at it. Each starter launches the server in the object's QProcess, waits up to ten seconds for a
 * sign that it is up, and sets failure_ if none came; environment_ is filled either way. Export
 * then copies those variables into this process, so it has to run before the QApplication is
 * built. The destructor stops the process, asking it first and forcing it only after a pause.
 */
#include "tests/app/desktop/display_server.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

std::unique_ptr<DisplayServer> DisplayServer::StartWeston() {
    auto server = std::make_unique<DisplayServer>();
    // Wayland wants its runtime folder private to the user.
    QFile::setPermissions(server->runtime_.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = QString("quelvane-test-%1").arg(getpid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", server->runtime_.path());
    server->process_.setProcessEnvironment(env);
    server->process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The socket name carries this process's id, so separate test runs do not share a socket.
    server->process_.start("weston", {"--backend=headless-backend.so", "--socket=" + socket,
                                      "--idle-time=0", "--width=1280", "--height=1024"});
    const QString path = server->runtime_.path() + "/" + socket;
    const QDeadlineTimer deadline(10000);
    // Polls every 20 ms for the socket file and gives up early once weston has exited, not only at
    // the deadline.
    while (!QFile::exists(path) && !deadline.hasExpired() &&
           server->process_.state() != QProcess::NotRunning)
        QThread::msleep(20);
    // The socket file is the only sign of success; a weston still running without it counts as
    // failed.
    if (!QFile::exists(path)) server->failure_ = "weston did not start";
    server->environment_.insert("XDG_RUNTIME_DIR", server->runtime_.path());
    server->environment_.insert("WAYLAND_DISPLAY", socket);
    server->environment_.insert("QT_QPA_PLATFORM", "wayland");
    return server;
}

std::unique_ptr<DisplayServer> DisplayServer::StartXvfb() {
    auto server = std::make_unique<DisplayServer>();
    // Xvfb picks a free display and writes its number on the descriptor -displayfd names.
    server->process_.start("sh", {"-c",
                                  "exec Xvfb -displayfd 3 -screen 0 1280x1024x24 "
                                  "-nolisten tcp 3>&1 >/dev/null 2>&1"});
    QString display;
    if (server->process_.waitForReadyRead(10000))
        display = QString::fromUtf8(server->process_.readLine()).trimmed();
    if (display.isEmpty()) server->failure_ = "Xvfb did not start";
    server->environment_.insert("DISPLAY", ":" + display);
    server->environment_.insert("XDG_RUNTIME_DIR", server->runtime_.path());
    server->environment_.insert("QT_QPA_PLATFORM", "xcb");
    return server;
}

DisplayServer::~DisplayServer() {
    process_.terminate();
    // Waits three seconds after terminate, kills if the server has not ended, then waits again for
    // it to exit.
    if (!process_.waitForFinished(3000)) process_.kill();
    process_.waitForFinished();
}

void DisplayServer::Export() const {
    for (const QString& key : environment_.keys())
        qputenv(key.toUtf8().constData(), environment_.value(key).toUtf8());
}
