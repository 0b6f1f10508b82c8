// quelvane-scores: the score-list web server where players register their score codes.
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "version.h"
#include "web/descriptor_limit.h"
#include "web/http_listener.h"
#include "web/score_service.h"
#include "web/score_store.h"
#include "web/server_options.h"

namespace {

// The signal handler writes to [1], and the event loop watches [0].
int stopSignalPipe[2];

// The handler only writes one byte. The quitting itself happens later, in the event loop, when the
// notifier sees that byte.
void OnStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(stopSignalPipe[1], &byte, 1);
}

/// SIGTERM and SIGINT end the event loop, so that the database is closed cleanly.
void QuitOnStopSignals(QCoreApplication& application) {
    // If the pair cannot be made, no handler is installed and the signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, stopSignalPipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(stopSignalPipe[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
}

}  // namespace

// Exit codes: 0 after --help or --version, 2 for bad options or a bad database address, and 1 when
// the store cannot open or the port cannot be bound.
int main(int argc, char** argv) {
    // Whatever the server creates (the database and its journals) is the user's alone.
    ::umask(077);
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Dolvarn");
    QCoreApplication::setApplicationName("quelvane-scores");

    // Drops the program's own name.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // --help and --version count wherever they appear, before any other option is checked.
    if (arguments.contains("--help")) {
        std::fputs(qUtf8Printable(ServerUsage()), stdout);
        return 0;
    }
    if (arguments.contains("--version")) {
        std::printf("quelvane-scores %s\n", kQuelvaneVersion);
        return 0;
    }
    const auto parsed = ParseServerOptions(arguments);
    if (const auto* error = std::get_if<OptionsError>(&parsed)) {
        std::fprintf(stderr, "quelvane-scores: %s\n", qUtf8Printable(error->message));
        return 2;
    }
    const ServerOptions& options = std::get<ServerOptions>(parsed);
    const auto target = ParseDatabaseUrl(options.database);
    if (const auto* error = std::get_if<QString>(&target)) {
        std::fprintf(stderr, "quelvane-scores: %s\n", qUtf8Printable(*error));
        return 2;
    }
    QString openError;
    const std::unique_ptr<ScoreStore> store =
        ScoreStore::Open(std::get<DatabaseTarget>(target), &openError);
    if (!store) {
        std::fprintf(stderr, "quelvane-scores: %s\n", qUtf8Printable(openError));
        return 1;
    }

    // The store is declared first, so it is destroyed last, after the listener and the service
    // that use it.
    ScoreService service(*store, options.rateLimitPerMinute);
    HttpListener listener(
        ScoreService::Limits(),
        [&service](const HttpRequest& request, const AnswerCallback& reply) {
            service.Handle(request, reply);
        },
        MaxConnectionsFor(RaiseDescriptorLimit()));
    if (!listener.listen(options.address, options.port)) {
        std::fprintf(stderr, "quelvane-scores: cannot listen on %s:%u: %s\n",
                     qUtf8Printable(options.address.toString()), options.port,
                     qUtf8Printable(listener.errorString()));
        return 1;
    }
    // Stop signals are hooked only once listening has succeeded.
    QuitOnStopSignals(application);

    const QString host = options.address.protocol() == QAbstractSocket::IPv6Protocol
                             ? "[" + options.address.toString() + "]"
                             : options.address.toString();
    // serverPort gives the port actually bound, which is the one the system chose when port 0 was
    // asked for.
    std::printf("quelvane-scores: listening on http://%s:%u/\n", qUtf8Printable(host),
                listener.serverPort());
    // This flush makes the line appear even when stdout is a pipe, before exec blocks.
    std::fflush(stdout);
    return application.exec();
}
