#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <variant>

/// How quelvane-scores was asked to run.
struct ServerOptions {
    QHostAddress address;
    quint16 port = 0;
    /// A database URL: "sqlite:PATH", "postgresql://USER:PASSWORD@HOST:PORT/NAME" or a plain path.
    QString database;
    /// Requests one client address may make per minute; 0 switches the limit off.
    int rateLimitPerMinute = 0;
};

/// A command line that cannot be used: the message for stderr.
struct OptionsError {
    QString message;
};

/// The address and port of the game's default score-list address, so that both stay equal.
ServerOptions DefaultServerOptions();

/// Reads the arguments after the program name; absent options keep their defaults.
std::variant<ServerOptions, OptionsError> ParseServerOptions(const QStringList& arguments);

/// The usage text printed by --help.
QString ServerUsage();
