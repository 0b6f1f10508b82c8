#pragma once

#include <QString>
#include <variant>

/// An SQLite file, created on first use.
struct SqliteTarget {
    QString path;
};

/// A PostgreSQL database shared by several server processes.
struct PostgresTarget {
    QString host;  // a name, an address, or the folder of a Unix socket
    int port = 5432;
    QString user;
    QString password;
    QString database;
};

using DatabaseTarget = std::variant<SqliteTarget, PostgresTarget>;

/// Reads "sqlite:PATH", "postgresql://USER:PASSWORD@HOST:PORT/NAME" (also "postgres://";
/// "?host=/run/postgresql" names a socket folder) or a plain file path.
std::variant<DatabaseTarget, QString> ParseDatabaseUrl(const QString& text);
