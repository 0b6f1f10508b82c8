// Load on the score-list server: N clients on kept-alive connections register codes and read
// the page for a fixed time, against an SQLite file or, when QUELVANE_BENCH_POSTGRES names one
// (postgresql://USER@HOST:PORT/NAME), a PostgreSQL database that the benchmark empties first.
// The table is filled with a number of earlier scores before the clients start. Reports
// registrations and page views per second, the median and 99th percentile latency of each, and
// how many accepted registrations are missing from the database afterwards. In the verified mix
// every registration brings the replay of a 36-hole round (found by the game's stroke search),
// which the server plays again before it stores the score: the first is stored, the rest find
// its code there and are answered 200 after the same proof.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/searched_replay.h"
#include "course/catalogue.h"
#include "play/replay_check.h"
#include "play/replay_file.h"
#include "records/score_code.h"

namespace {

using Clock = std::chrono::steady_clock;

/// One client's kept-alive connection, speaking just enough HTTP/1.1 for the benchmark.
class Connection {
public:
    explicit Connection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Connection() { ::close(fd_); }

    /// Sends one request and returns the status of its answer, 0 when the connection failed.
    int Exchange(const std::string& request) {
        if (!connected_ || ::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
            return 0;
        }
        std::string received;
        size_t headEnd;
        while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive(received)) {
                return 0;
            }
        }
        const size_t lengthAt = received.find("Content-Length: ");
        const size_t length =
            lengthAt < headEnd ? std::stoul(received.substr(lengthAt + 16)) : size_t{0};
        while (received.size() < headEnd + 4 + length) {
            if (!Receive(received)) {
                return 0;
            }
        }
        return std::stoi(received.substr(9, 3));
    }

private:
    bool Receive(std::string& received) {
        char buffer[65536];
        const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        received.append(buffer, static_cast<size_t>(got));
        return true;
    }

    int fd_;
    bool connected_ = false;
};

struct ClientResult {
    std::vector<double> registrationMs;
    std::vector<double> pageMs;
    std::vector<std::string> accepted;
    int verified = 0;  // registrations proven by their replay, stored or found there
    int pageViews = 0;
    int failures = 0;
};

std::string PostScores(const std::string& body) {
    return "POST /api/scores HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string RegistrationRequest(const std::string& code, int client) {
    return PostScores(R"({"name": "Load )" + std::to_string(client) + R"(", "code": ")" + code +
                      "\"}");
}

/// A verified registration and its code: a 36-hole replay with the code of its counts. Empty
/// when the stroke search did not finish every hole.
std::pair<std::string, std::string> VerifiedRegistration() {
    const Course course = BuildCourse();
    const Replay replay = SearchedReplay(course, "Load");
    const std::optional<SeriesStrokes> counts = ThirtySixHoleCounts(VerifyReplay(replay, course));
    if (!counts) {
        return {};
    }
    const std::string code = EncodeScoreCode(*counts);
    return {PostScores(R"({"name": "Load", "code": ")" + code + R"(", "replay": )" +
                       EncodeReplay(replay) + "}"),
            code};
}

/// What the clients do: a registration between page views, only registrations, only pages,
/// only registrations with a replay, a registration with a replay between page views (the
/// pages' latency shows whether proofs hold up the other connections).
enum Mix {
    kMixed = 0,
    kRegistrationsOnly = 1,
    kPagesOnly = 2,
    kVerifiedOnly = 3,
    kVerifiedMixed = 4
};
constexpr int kViewsPerRegistration = 5;

/// Each client registers codes and reads the page, by turns as `mix` says. Every other page
/// view is the page shown after a registration (`/?registered=ID`, its place looked up).
ClientResult RunClient(int port, int client, Clock::time_point end, Mix mix, int filledRows,
                       const std::pair<std::string, std::string>& verified) {
    ClientResult result;
    std::mt19937 random(static_cast<unsigned>(client) * 7919u + 1u);
    std::uniform_int_distribution<int> count(1, 9);
    std::uniform_int_distribution<int> anyRow(1, std::max(filledRows, 1));
    Connection connection(port);
    for (int step = 0; Clock::now() < end; ++step) {
        const bool proven = mix == kVerifiedOnly || mix == kVerifiedMixed;
        const bool registration =
            mix == kRegistrationsOnly || mix == kVerifiedOnly ||
            ((mix == kMixed || mix == kVerifiedMixed) && step % (kViewsPerRegistration + 1) == 0);
        std::string code;
        std::string request;
        if (proven && registration) {
            std::tie(request, code) = verified;
        } else if (registration) {
            SeriesStrokes strokes;
            std::generate(strokes.begin(), strokes.end(), [&] { return count(random); });
            code = EncodeScoreCode(strokes);
            request = RegistrationRequest(code, client);
        } else if (step % 2 == 0) {
            request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        } else {
            request = "GET /?registered=" + std::to_string(anyRow(random)) +
                      " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        }
        const auto start = Clock::now();
        const int status = connection.Exchange(request);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        (registration ? result.registrationMs : result.pageMs).push_back(ms);
        if (proven && registration && (status == 201 || status == 200)) {
            ++result.verified;
            if (status == 201) {
                result.accepted.push_back(code);
            }
        } else if (registration && status == 201) {
            result.accepted.push_back(code);
        } else if (!registration && status == 200) {
            ++result.pageViews;
        } else if (status != 200) {
            ++result.failures;
        }
        if (status == 0) {
            break;
        }
    }
    return result;
}

/// Adds `rows` earlier scores straight into the database in one statement (their codes are not
/// score codes, so they never meet the clients' codes). An empty text when it worked.
QString FillTable(QSqlDatabase& database, bool postgres, int rows) {
    const QString values =
        "'filled-' || n, 'Filler', 36 + n % 289, '111111111111111111111111111111111111', "
        "'2026-01-01T00:00:00Z'";
    const QString fill =
        postgres ? "INSERT INTO scores (code, name, total, strokes, registered) SELECT " + values +
                       " FROM generate_series(1, " + QString::number(rows) + ") AS g(n)"
                 : "INSERT INTO scores (code, name, total, strokes, registered) "
                   "WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < " +
                       QString::number(rows) + ") SELECT " + values + " FROM g";
    // PostgreSQL counts the totals once afterwards rather than row by row in its trigger.
    const QStringList statements =
        postgres ? QStringList{"ALTER TABLE scores DISABLE TRIGGER scores_count_totals",
                               fill,
                               "DELETE FROM score_totals",
                               "INSERT INTO score_totals (total, entries) "
                               "SELECT total, COUNT(*) FROM scores GROUP BY total",
                               "ALTER TABLE scores ENABLE TRIGGER scores_count_totals",
                               "ANALYZE scores"}
                 : QStringList{fill};
    QSqlQuery query(database);
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            return query.lastError().text();
        }
    }
    return {};
}

int CountStored(QSqlDatabase& database, const std::vector<std::string>& accepted) {
    std::set<std::string> stored;
    QSqlQuery query("SELECT code FROM scores WHERE code NOT LIKE 'filled-%'", database);
    while (query.next()) {
        stored.insert(query.value(0).toString().toStdString());
    }
    int found = 0;
    for (const std::string& code : accepted) {
        found += static_cast<int>(stored.count(code));
    }
    return found;
}

/// CPU seconds the process has used so far, from /proc.
double CpuSeconds(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // The fields after the command name: utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / sysconf(_SC_CLK_TCK);
}

double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    const auto at = values.begin() + static_cast<long>(fraction * (values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// A connection of the benchmark's own to the database the server uses.
QSqlDatabase OpenCheck(const QString& sqlitePath, const QString& postgresUrl) {
    if (postgresUrl.isEmpty()) {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "load-check");
        database.setDatabaseName(sqlitePath);
        database.open();
        return database;
    }
    const QUrl url(postgresUrl);
    QSqlDatabase database = QSqlDatabase::addDatabase("QPSQL", "load-check");
    database.setHostName(url.host());
    database.setPort(url.port(5432));
    database.setUserName(url.userName());
    database.setPassword(url.password());
    database.setDatabaseName(url.path().mid(1));
    database.open();
    return database;
}

void BM_ScoreListUnderLoad(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const auto duration = std::chrono::seconds(state.range(1));
    const int filledRows = static_cast<int>(state.range(2));
    const auto mix = static_cast<Mix>(state.range(3));
    const QString postgresUrl = QString::fromLocal8Bit(std::getenv("QUELVANE_BENCH_POSTGRES"));
    QTemporaryDir folder;
    const QString sqlitePath = folder.filePath("scores.sqlite");
    const QString database = postgresUrl.isEmpty() ? "sqlite:" + sqlitePath : postgresUrl;
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QUELVANE_SCORES_PATH,
                 {"--listen", "127.0.0.1:0", "--database", database, "--rate-limit", "0"});
    server.waitForReadyRead(10'000);
    const int port = QString::fromUtf8(server.readLine()).section(':', -1).remove('/').toInt();
    if (port == 0) {
        state.SkipWithError("the server did not start");
        return;
    }
    {
        QSqlDatabase check = OpenCheck(sqlitePath, postgresUrl);
        if (!postgresUrl.isEmpty()) {
            QSqlQuery(check).exec("TRUNCATE scores, score_totals");
        }
        const auto fillStart = Clock::now();
        if (const QString error = FillTable(check, !postgresUrl.isEmpty(), filledRows);
            !error.isEmpty()) {
            state.SkipWithError(qUtf8Printable("cannot fill the table: " + error));
            return;
        }
        state.counters["fill_s"] = std::chrono::duration<double>(Clock::now() - fillStart).count();
    }
    QSqlDatabase::removeDatabase("load-check");
    std::pair<std::string, std::string> verified;
    if (mix == kVerifiedOnly || mix == kVerifiedMixed) {
        verified = VerifiedRegistration();
        if (verified.second.empty()) {
            state.SkipWithError("the stroke search did not finish every hole");
            return;
        }
    }
    for (auto _ : state) {
        const auto end = Clock::now() + duration;
        std::vector<ClientResult> results(static_cast<size_t>(clients));
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                results[static_cast<size_t>(c)] =
                    RunClient(port, c, end, mix, filledRows, verified);
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        const double serverCpu = CpuSeconds(server.processId());
        server.terminate();
        server.waitForFinished(10'000);

        std::vector<double> registrationMs;
        std::vector<double> pageMs;
        std::vector<std::string> accepted;
        int pageViews = 0;
        int failures = 0;
        int verifiedCount = 0;
        for (ClientResult& result : results) {
            verifiedCount += result.verified;
            registrationMs.insert(registrationMs.end(), result.registrationMs.begin(),
                                  result.registrationMs.end());
            pageMs.insert(pageMs.end(), result.pageMs.begin(), result.pageMs.end());
            accepted.insert(accepted.end(), result.accepted.begin(), result.accepted.end());
            pageViews += result.pageViews;
            failures += result.failures;
        }
        const double seconds = std::chrono::duration<double>(duration).count();
        const double requests = static_cast<double>(registrationMs.size() + pageMs.size());
        state.counters["registrations_per_s"] = static_cast<double>(accepted.size()) / seconds;
        state.counters["verified_registrations_per_s"] = verifiedCount / seconds;
        state.counters["page_views_per_s"] = pageViews / seconds;
        state.counters["registration_p50_ms"] = Percentile(registrationMs, 0.50);
        state.counters["registration_p99_ms"] = Percentile(registrationMs, 0.99);
        state.counters["page_p50_ms"] = Percentile(pageMs, 0.50);
        state.counters["page_p99_ms"] = Percentile(pageMs, 0.99);
        state.counters["failed_requests"] = failures;
        // The machine is shared: requests per CPU second of the server tell its own cost.
        state.counters["requests_per_server_cpu_s"] = serverCpu > 0 ? requests / serverCpu : 0;
        {
            QSqlDatabase check = OpenCheck(sqlitePath, postgresUrl);
            state.counters["lost_registrations"] =
                static_cast<double>(accepted.size()) - CountStored(check, accepted);
        }
        QSqlDatabase::removeDatabase("load-check");
    }
}

}  // namespace

// Arguments: clients, seconds, rows already in the table, mix (0 a registration between five
// page views, 1 registrations only, 2 page views only, 3 registrations with a replay only, 4 a
// registration with a replay between five page views).
BENCHMARK(BM_ScoreListUnderLoad)
    ->ArgNames({"clients", "s", "rows", "mix"})
    ->Args({8, 3, 0, 0})
    ->Args({16, 3, 1'000, 1})
    ->Args({16, 3, 1'000, 2})
    ->Args({16, 3, 1'000'000, 1})
    ->Args({16, 3, 1'000'000, 2})
    ->Args({16, 3, 1'000'000, 0})
    ->Args({16, 3, 1'000, 3})
    ->Args({16, 3, 1'000, 0})
    ->Args({16, 3, 1'000, 4})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
