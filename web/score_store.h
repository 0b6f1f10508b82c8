#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "web/database_url.h"
#include "web/score_entry.h"

/// What became of a registration.
struct StoreOutcome {
    enum class Kind { Added, AlreadyThere, Failed };
    Kind kind = Kind::Failed;
    RankedScore entry;  // the stored row and its place: the new one, or the code's first one
};

/// The registered scores in SQLite or PostgreSQL. Every statement binds its values and every
/// step's error is checked, the commit's too: a registration is reported as stored only once it
/// is durably committed (SQLite syncs every commit; PostgreSQL as it is configured, by default
/// the same). A failure is written to stderr once (not again until the database has
/// answered in between) and returned as a failure, never as a wrong result. After a failure the
/// connection is dropped and opened again on a later call, at most once a second, so that the
/// server carries on by itself when its database is back.
///
/// The place of a total is read from a table of the distinct totals and their counts, kept by
/// triggers in the transaction of every insert or delete, so its cost does not grow with the
/// number of scores (36-hole totals lie between 36 and 324).
class ScoreStore {
public:
    /// Opens the database and creates the tables on first use; an SQLite file and its folder
    /// are created readable by the user only. On failure returns nullptr and sets `error`.
    static std::unique_ptr<ScoreStore> Open(const DatabaseTarget& target, QString* error);
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    /// Stores each score unless its code is already there (a code counts once), all in one
    /// transaction: on any failure every outcome is Failed. A verified score whose code is
    /// there under the same name marks that row verified.
    std::vector<StoreOutcome> Register(const std::vector<NewScore>& scores);
    /// The best `limit` entries: lowest total first, the earlier registration first on a tie.
    std::optional<std::vector<StoredScore>> Best(int limit);
    /// One entry by its id with its place; an empty optional inside when there is none.
    std::optional<std::optional<RankedScore>> ById(qint64 id);

private:
    ScoreStore(const DatabaseTarget& target, const QString& connectionName);
    /// Opens the connection, makes the tables and prepares the statements.
    bool Connect(QString* error);
    void Disconnect();
    /// Whether the connection is usable, opening it again if it was dropped.
    bool Ready();
    bool SetUpTables(QString* error);
    bool AddVerifiedColumn(QString* error);
    bool Prepare(QString* error);
    bool Exec(QSqlQuery& query);
    bool Run(const QString& statement, QString* error);
    std::optional<RankedScore> FetchOne(QSqlQuery& query, bool* failed);
    /// One score inside the group's transaction: one statement, and one more when its code was
    /// registered before.
    StoreOutcome RegisterOne(const NewScore& score);
    void Fail(const QString& cause);
    void Answered();
    bool IsSqlite() const;

    DatabaseTarget target_;
    QString connectionName_;
    QSqlDatabase database_;
    bool connected_ = false;
    std::chrono::steady_clock::time_point nextAttempt_{};
    QString reportedFault_;
    // The SQLite file as it was opened, to notice when it is removed or replaced.
    quint64 fileDevice_ = 0;
    quint64 fileInode_ = 0;
    std::optional<QSqlQuery> insert_, byCode_, markVerified_, byId_, best_;
};
