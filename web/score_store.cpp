/*
 * Keeps the registrations in SQLite or PostgreSQL through Qt SQL. Open creates the store and
 * connects it. Connect creates the tables, triggers and index under one transaction and prepares
 * the five statements that the public calls reuse. Each public call first passes Ready. Ready
 * drops an SQLite connection whose file was removed or replaced, and otherwise reconnects at most
 * once a second after Fail has dropped the connection. Triggers keep the table score_totals, with
 * one row per distinct total, so that a row's dense place is one plus the number of smaller
 * totals.
 */
#include "web/score_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <tuple>

namespace {

constexpr auto kReconnectInterval = std::chrono::seconds(1);

// Qt needs a distinct connection name for each open database. The atomic counter keeps the names
// unique even when stores are opened on different threads.
QString NextConnectionName() {
    static QAtomicInt counter;
    return QString("quelvane-scores-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// Makes the folder and an empty database file that only the user may read or write, before
/// SQLite opens it (SQLite gives its journal files the same permissions).
bool CreatePrivateFile(const QString& path, QString* error) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir(folder).exists()) {
        // Owner-only permissions are set only on a folder created here. A folder that already
        // exists keeps its permissions.
        if (!QDir().mkpath(folder)) {
            *error = "cannot create the folder " + folder;
            return false;
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Mode 0600 gives read and write to the owner only. Without O_EXCL an existing file is opened
    // as it is, and its contents are kept.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = "cannot open the database file " + path + ": " + SystemError();
        return false;
    }
    ::close(fd);
    return true;
}

// Writes one digit per hole, '0' plus the count. ReadRow turns each digit back with digitValue.
QString StrokesText(const SeriesStrokes& strokes) {
    QString text;
    for (int count : strokes) {
        text += QChar(u'0' + count);
    }
    return text;
}

/// The columns of a ranked row: the entry and its dense place, read from the totals table.
const QString kRankedColumns =
    "id, name, total, strokes, registered, verified, "
    "(SELECT COUNT(*) FROM score_totals t WHERE t.total < scores.total) + 1";

// The columns are read by position, in the order of kRankedColumns. A strokes text shorter than
// the array fills only its first counts.
RankedScore ReadRow(const QSqlQuery& query) {
    RankedScore row;
    row.entry.id = query.value(0).toLongLong();
    row.entry.name = query.value(1).toString();
    row.entry.total = query.value(2).toInt();
    const QString strokes = query.value(3).toString();
    for (int k = 0; k < static_cast<int>(row.entry.strokes.size()) && k < strokes.size(); ++k) {
        row.entry.strokes[k] = strokes[k].digitValue();
    }
    row.entry.registered = query.value(4).toString();
    row.entry.verified = query.value(5).toBool();
    row.place = query.value(6).toInt();
    return row;
}

}  // namespace

ScoreStore::ScoreStore(const DatabaseTarget& target, const QString& connectionName)
    : target_(target), connectionName_(connectionName) {}

// The member handle is cleared before removeDatabase, because Qt removes a connection only once no
// QSqlDatabase object still refers to it.
ScoreStore::~ScoreStore() {
    Disconnect();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

bool ScoreStore::IsSqlite() const {
    return std::holds_alternative<SqliteTarget>(target_);
}

std::unique_ptr<ScoreStore> ScoreStore::Open(const DatabaseTarget& target, QString* error) {
    std::unique_ptr<ScoreStore> store(new ScoreStore(target, NextConnectionName()));
    if (const auto* sqlite = std::get_if<SqliteTarget>(&target)) {
        if (!CreatePrivateFile(sqlite->path, error)) {
            return nullptr;
        }
        store->database_ = QSqlDatabase::addDatabase("QSQLITE", store->connectionName_);
        store->database_.setDatabaseName(sqlite->path);
        // A writer waits up to 5000 ms for another process's lock before the statement fails.
        store->database_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
    } else {
        const auto& postgres = std::get<PostgresTarget>(target);
        store->database_ = QSqlDatabase::addDatabase("QPSQL", store->connectionName_);
        store->database_.setHostName(postgres.host);
        store->database_.setPort(postgres.port);
        store->database_.setUserName(postgres.user);
        store->database_.setPassword(postgres.password);
        store->database_.setDatabaseName(postgres.database);
        // Short, since a connection is opened again while requests wait.
        store->database_.setConnectOptions("connect_timeout=3");
    }
    // isValid is false when addDatabase found no driver of that name.
    if (!store->database_.isValid()) {
        *error = "the Qt SQL driver for this database is not installed";
        return nullptr;
    }
    if (!store->Connect(error)) {
        return nullptr;
    }
    return store;
}

bool ScoreStore::Connect(QString* error) {
    if (const auto* sqlite = std::get_if<SqliteTarget>(&target_)) {
        // Opened again after a failure, a missing file is not made anew: an empty list in its
        // place would hide that the scores are gone.
        struct stat file {};
        // The device and inode noted here let Ready notice a file that was deleted or swapped
        // while it was open.
        if (::stat(QFile::encodeName(sqlite->path).constData(), &file) != 0) {
            *error = "cannot open the database file " + sqlite->path + ": " + SystemError();
            return false;
        }
        fileDevice_ = file.st_dev;
        fileInode_ = file.st_ino;
    }
    if (!database_.open()) {
        *error = "cannot open the database: " + database_.lastError().text();
        return false;
    }
    // If setup fails, the connection is closed again and connected_ stays false, so Ready will try
    // again later.
    if (!SetUpTables(error) || !Prepare(error)) {
        Disconnect();
        return false;
    }
    connected_ = true;
    return true;
}

// The prepared queries are released before the database is closed, and the next Connect prepares
// them again.
void ScoreStore::Disconnect() {
    insert_.reset();
    byCode_.reset();
    markVerified_.reset();
    byId_.reset();
    best_.reset();
    database_.close();
    connected_ = false;
}

// All setup runs inside one transaction. In SQLite, BEGIN IMMEDIATE takes the write lock at the
// start, and in PostgreSQL the advisory lock does the same job. Two servers starting together
// therefore cannot both find the triggers missing and both rebuild the totals.
bool ScoreStore::SetUpTables(QString* error) {
    QStringList statements;
    QString countTriggers;
    QStringList makeTriggers;
    if (IsSqlite()) {
        // Write-ahead logging lets readers go on while a registration is written; FULL makes
        // every commit reach the disk before it is reported.
        statements << "PRAGMA journal_mode=WAL"
                   << "PRAGMA synchronous=FULL"
                   << "BEGIN IMMEDIATE"
                   << "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                      "code TEXT NOT NULL UNIQUE, name TEXT NOT NULL, total INTEGER NOT NULL, "
                      "strokes TEXT NOT NULL, registered TEXT NOT NULL, "
                      "verified BOOLEAN NOT NULL DEFAULT FALSE)";
        // Counts which of the two SQLite triggers exist, one for inserts and one for deletes.
        countTriggers =
            "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' "
            "AND name IN ('scores_count_insert', 'scores_count_delete')";
        makeTriggers << "CREATE TRIGGER scores_count_insert AFTER INSERT ON scores BEGIN "
                        "INSERT INTO score_totals (total, entries) VALUES (NEW.total, 1) "
                        "ON CONFLICT (total) DO UPDATE SET entries = entries + 1; END"
                     << "CREATE TRIGGER scores_count_delete AFTER DELETE ON scores BEGIN "
                        "UPDATE score_totals SET entries = entries - 1 WHERE total = OLD.total; "
                        "DELETE FROM score_totals WHERE total = OLD.total AND entries <= 0; END";
    } else {
        // Several servers may start at once on one database; the lock makes them take turns.
        // "Already exists, skipping" notices on every connection would bury real faults.
        statements << "SET client_min_messages = warning"
                   << "BEGIN"
                   << "SELECT pg_advisory_xact_lock(8036)"
                   << "CREATE TABLE IF NOT EXISTS scores (id BIGSERIAL PRIMARY KEY, "
                      "code TEXT NOT NULL UNIQUE, name TEXT NOT NULL, total INTEGER NOT NULL, "
                      "strokes TEXT NOT NULL, registered TEXT NOT NULL, "
                      "verified BOOLEAN NOT NULL DEFAULT FALSE)";
        countTriggers = "SELECT COUNT(*) FROM pg_trigger WHERE tgname = 'scores_count_totals'";
        makeTriggers << "CREATE OR REPLACE FUNCTION scores_count_totals() RETURNS trigger "
                        "LANGUAGE plpgsql AS $$ BEGIN "
                        "IF TG_OP = 'INSERT' THEN "
                        "INSERT INTO score_totals (total, entries) VALUES (NEW.total, 1) "
                        "ON CONFLICT (total) DO UPDATE SET entries = score_totals.entries + 1; "
                        "ELSE "
                        "UPDATE score_totals SET entries = entries - 1 WHERE total = OLD.total; "
                        "DELETE FROM score_totals WHERE total = OLD.total AND entries <= 0; "
                        "END IF; RETURN NULL; END $$"
                     << "CREATE TRIGGER scores_count_totals AFTER INSERT OR DELETE ON scores "
                        "FOR EACH ROW EXECUTE FUNCTION scores_count_totals()";
    }
    // The index on (total, id) matches the ORDER BY of the best-list query.
    statements << "CREATE INDEX IF NOT EXISTS scores_by_total ON scores (total, id)"
               << "CREATE TABLE IF NOT EXISTS score_totals "
                  "(total INTEGER PRIMARY KEY, entries BIGINT NOT NULL)";
    for (const QString& statement : statements) {
        if (QString failure; !Run(statement, &failure)) {
            *error = "cannot prepare the database: " + failure;
            return false;
        }
    }
    if (!AddVerifiedColumn(error)) {
        return false;
    }
    QSqlQuery count(database_);
    if (!count.exec(countTriggers) || !count.next()) {
        *error = "cannot prepare the database: " + count.lastError().text();
        return false;
    }
    // The expected count is two triggers in SQLite and one in PostgreSQL. Any other count rebuilds
    // score_totals from the rows in scores and creates the triggers, all before the COMMIT.
    const bool triggersThere = count.value(0).toInt() == (IsSqlite() ? 2 : 1);
    // The count query is finished so that it holds nothing open when the COMMIT runs.
    count.finish();
    QStringList finish;
    if (!triggersThere) {
        // A database from before the totals table: count what is there, then keep counting.
        finish << "DELETE FROM score_totals"
               << "INSERT INTO score_totals (total, entries) "
                  "SELECT total, COUNT(*) FROM scores GROUP BY total"
               << makeTriggers;
    }
    finish << "COMMIT";
    for (const QString& statement : finish) {
        if (QString failure; !Run(statement, &failure)) {
            *error = "cannot prepare the database: " + failure;
            return false;
        }
    }
    return true;
}

bool ScoreStore::AddVerifiedColumn(QString* error) {
    // A database from before verified scores keeps its rows, all of them unverified.
    QString statement =
        "ALTER TABLE scores ADD COLUMN IF NOT EXISTS verified BOOLEAN NOT NULL DEFAULT FALSE";
    if (IsSqlite()) {
        QSqlQuery columns(database_);
        if (!columns.exec("SELECT COUNT(*) FROM pragma_table_info('scores') "
                          "WHERE name = 'verified'") ||
            !columns.next()) {
            *error = "cannot prepare the database: " + columns.lastError().text();
            return false;
        }
        const bool there = columns.value(0).toInt() == 1;
        columns.finish();
        if (there) {
            return true;
        }
        statement = "ALTER TABLE scores ADD COLUMN verified BOOLEAN NOT NULL DEFAULT FALSE";
    }
    if (QString failure; !Run(statement, &failure)) {
        *error = "cannot prepare the database: " + failure;
        return false;
    }
    return true;
}

bool ScoreStore::Run(const QString& statement, QString* error) {
    QSqlQuery query(database_);
    if (query.exec(statement)) {
        return true;
    }
    *error = query.lastError().text();
    return false;
}

// Each statement is prepared once per connection and then run again with new bound values.
// Forward-only mode lets the driver skip keeping rows that have already been read.
bool ScoreStore::Prepare(QString* error) {
    const std::pair<std::optional<QSqlQuery>*, QString> statements[] = {
        {&insert_,
         "INSERT INTO scores (code, name, total, strokes, registered, verified) "
         "VALUES (?, ?, ?, ?, ?, ?) "
         "ON CONFLICT (code) DO NOTHING RETURNING " +
             kRankedColumns},
        {&byCode_, "SELECT " + kRankedColumns + " FROM scores WHERE code = ?"},
        {&markVerified_,
         "UPDATE scores SET verified = TRUE WHERE code = ? AND name = ? AND NOT verified"},
        {&byId_, "SELECT " + kRankedColumns + " FROM scores WHERE id = ?"},
        {&best_,
         "SELECT id, name, total, strokes, registered, verified, 0 FROM scores "
         "ORDER BY total, id LIMIT ?"},
    };
    for (const auto& [query, text] : statements) {
        query->emplace(database_);
        (*query)->setForwardOnly(true);
        if (!(*query)->prepare(text)) {
            *error = "cannot prepare a statement: " + (*query)->lastError().text();
            return false;
        }
    }
    return true;
}

// A cause is printed only when it differs from the last one, so a database that stays down is
// reported once. Setting nextAttempt_ to now lets the next Ready try to reconnect at once.
void ScoreStore::Fail(const QString& cause) {
    if (cause != reportedFault_) {
        std::fprintf(stderr, "quelvane-scores: %s\n", qUtf8Printable(cause));
        reportedFault_ = cause;
    }
    if (connected_) {
        Disconnect();
        nextAttempt_ = std::chrono::steady_clock::now();
    }
}

// Prints the recovery once, after a fault was reported, and clears the fault so that a new failure
// is printed again.
void ScoreStore::Answered() {
    if (!reportedFault_.isEmpty()) {
        std::fprintf(stderr, "quelvane-scores: the database answers again\n");
        reportedFault_.clear();
    }
}

bool ScoreStore::Ready() {
    if (connected_ && IsSqlite()) {
        const QString& path = std::get<SqliteTarget>(target_).path;
        struct stat file {};
        if (::stat(QFile::encodeName(path).constData(), &file) != 0 || file.st_dev != fileDevice_ ||
            file.st_ino != fileInode_) {
            // Rows written through the old handle would be lost with the file.
            Fail("the database file " + path + " was removed or replaced");
        }
    }
    if (connected_) {
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < nextAttempt_) {
        return false;
    }
    // The next attempt is scheduled before connecting, so a failed connect is tried again no
    // sooner than a second later.
    nextAttempt_ = now + kReconnectInterval;
    QString error;
    if (!Connect(&error)) {
        Fail(error);
        return false;
    }
    return true;
}

bool ScoreStore::Exec(QSqlQuery& query) {
    if (query.exec()) {
        return true;
    }
    Fail("a database statement failed: " + query.lastError().text());
    return false;
}

// Returns the first row, if any. Finding no row and no error means "not found": the result is
// empty and failed stays false. The query is finished in every case except a failed exec.
std::optional<RankedScore> ScoreStore::FetchOne(QSqlQuery& query, bool* failed) {
    *failed = !Exec(query);
    if (*failed) {
        return std::nullopt;
    }
    std::optional<RankedScore> row;
    if (query.next()) {
        row = ReadRow(query);
    } else if (query.lastError().isValid()) {
        *failed = true;
        Fail("a database statement failed: " + query.lastError().text());
    }
    query.finish();
    return row;
}

// Either every score in the group is stored or none is. On any failure the result is one default
// outcome per score, the same value RegisterOne returns when it fails.
std::vector<StoreOutcome> ScoreStore::Register(const std::vector<NewScore>& scores) {
    std::vector<StoreOutcome> failed(scores.size());
    if (!Ready()) {
        return failed;
    }
    // One transaction for the whole group, so that one wait for the disk serves every
    // registration in it; the commit is a step of its own and its error is checked.
    if (QString failure; !Run(IsSqlite() ? "BEGIN IMMEDIATE" : "BEGIN", &failure)) {
        Fail("cannot start a transaction: " + failure);
        return failed;
    }
    // Rows are locked in the order of their totals and codes, the same in every server that
    // shares the database, so that two groups never wait for each other in a circle.
    std::vector<size_t> order(scores.size());
    // For example, totals and codes (150, "b"), (140, "z") and (150, "a") are visited in the order
    // 1, 2, 0. Each outcome is still written at its own index.
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&scores](size_t a, size_t b) {
        return std::tie(scores[a].score.total, scores[a].code) <
               std::tie(scores[b].score.total, scores[b].code);
    });
    std::vector<StoreOutcome> outcomes(scores.size());
    for (const size_t i : order) {
        outcomes[i] = RegisterOne(scores[i]);
        if (outcomes[i].kind == StoreOutcome::Kind::Failed) {
            // The connection is dropped, which rolls the transaction back.
            return failed;
        }
    }
    if (QString failure; !Run("COMMIT", &failure)) {
        Fail("cannot commit registrations: " + failure);
        return failed;
    }
    Answered();
    return outcomes;
}

StoreOutcome ScoreStore::RegisterOne(const NewScore& score) {
    insert_->bindValue(0, score.code);
    insert_->bindValue(1, score.name);
    insert_->bindValue(2, score.score.total);
    insert_->bindValue(3, StrokesText(score.score.strokes));
    // Qt::ISODate of a UTC time gives the "yyyy-MM-ddTHH:mm:ssZ" form that StoredScore describes.
    insert_->bindValue(4, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    insert_->bindValue(5, score.verified);
    bool failed = false;
    const std::optional<RankedScore> added = FetchOne(*insert_, &failed);
    if (failed) {
        return {};
    }
    if (added) {
        return {StoreOutcome::Kind::Added, *added};
    }
    // The player who registered a code before replays existed proves it with the same name.
    if (score.verified) {
        markVerified_->bindValue(0, score.code);
        markVerified_->bindValue(1, score.name);
        if (!Exec(*markVerified_)) {
            return {};
        }
        markVerified_->finish();
    }
    byCode_->bindValue(0, score.code);
    const std::optional<RankedScore> first = FetchOne(*byCode_, &failed);
    // A code that the insert skipped as a duplicate must be found again within the same
    // transaction. Not finding it counts as a failure of the group.
    if (failed || !first) {
        if (!failed) {
            Fail("a registered code was not found again");
        }
        return {};
    }
    return {StoreOutcome::Kind::AlreadyThere, *first};
}

std::optional<std::vector<StoredScore>> ScoreStore::Best(int limit) {
    if (!Ready()) {
        return std::nullopt;
    }
    // The seventh column of this query is a constant 0, so ReadRow can read these rows with the
    // same positions as the ranked queries.
    best_->bindValue(0, limit);
    if (!Exec(*best_)) {
        return std::nullopt;
    }
    std::vector<StoredScore> rows;
    while (best_->next()) {
        rows.push_back(ReadRow(*best_).entry);
    }
    // next returns false both at the end of the rows and on an error, so the error state is
    // checked after the loop.
    if (best_->lastError().isValid()) {
        Fail("a database statement failed: " + best_->lastError().text());
        return std::nullopt;
    }
    best_->finish();
    Answered();
    return rows;
}

// As with Best, an empty outer optional means the database failed. An empty inner optional means
// no row has this id.
std::optional<std::optional<RankedScore>> ScoreStore::ById(qint64 id) {
    if (!Ready()) {
        return std::nullopt;
    }
    byId_->bindValue(0, id);
    bool failed = false;
    std::optional<RankedScore> entry = FetchOne(*byId_, &failed);
    if (failed) {
        return std::nullopt;
    }
    Answered();
    return entry;
}
