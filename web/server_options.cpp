#include "web/server_options.h"

#include <QStandardPaths>
#include <QUrl>

#include "web_addresses.h"

namespace {

constexpr int kDefaultRateLimitPerMinute = 600;

std::variant<std::pair<QHostAddress, quint16>, OptionsError> ParseListen(const QString& text) {
    const int colon = text.lastIndexOf(u':');
    if (colon <= 0) {
        return OptionsError{"--listen needs ADDRESS:PORT, for example 127.0.0.1:8036"};
    }
    QString host = text.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']')) {
        host = host.mid(1, host.size() - 2);
    }
    const QHostAddress address(host);
    if (address.isNull()) {
        return OptionsError{"--listen: \"" + host + "\" is not an IP address"};
    }
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok);
    if (!ok || port > 65535) {
        return OptionsError{"--listen: the port must be a number from 0 to 65535"};
    }
    return std::pair{address, static_cast<quint16>(port)};
}

}  // namespace

ServerOptions DefaultServerOptions() {
    const QUrl scoreList(QString::fromUtf8(kScoreListUrl));
    ServerOptions options;
    options.address = QHostAddress(scoreList.host());
    if (options.address.isNull()) {
        options.address = QHostAddress::LocalHost;
    }
    options.port = static_cast<quint16>(scoreList.port(80));
    options.database =
        "sqlite:" + QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
        "/scores.sqlite";
    options.rateLimitPerMinute = kDefaultRateLimitPerMinute;
    return options;
}

std::variant<ServerOptions, OptionsError> ParseServerOptions(const QStringList& arguments) {
    ServerOptions options = DefaultServerOptions();
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (i + 1 >= arguments.size()) {
            return OptionsError{name == "--listen" || name == "--database" || name == "--rate-limit"
                                    ? name + " needs a value"
                                    : "unknown option " + name};
        }
        const QString& value = arguments[++i];
        if (name == "--listen") {
            auto listen = ParseListen(value);
            if (auto* error = std::get_if<OptionsError>(&listen)) {
                return *error;
            }
            std::tie(options.address, options.port) =
                std::get<std::pair<QHostAddress, quint16>>(listen);
        } else if (name == "--database") {
            if (value.isEmpty()) {
                return OptionsError{"--database needs a URL or a file path"};
            }
            options.database = value;
        } else if (name == "--rate-limit") {
            bool ok = false;
            options.rateLimitPerMinute = value.toInt(&ok);
            if (!ok || options.rateLimitPerMinute < 0) {
                return OptionsError{"--rate-limit needs a number of requests per minute (0: off)"};
            }
        } else {
            return OptionsError{"unknown option " + name};
        }
    }
    return options;
}

QString ServerUsage() {
    const ServerOptions defaults = DefaultServerOptions();
    return QString(
               "usage: quelvane-scores [--listen ADDRESS:PORT] [--database URL] "
               "[--rate-limit N]\n"
               "  --listen      where to accept connections (default %1:%2)\n"
               "  --database    sqlite:PATH, a file path, or "
               "postgresql://USER:PASSWORD@HOST:PORT/NAME\n"
               "                (default %3)\n"
               "  --rate-limit  requests per minute from one client address, 0 for no limit "
               "(default %4)\n")
        .arg(defaults.address.toString())
        .arg(defaults.port)
        .arg(defaults.database)
        .arg(defaults.rateLimitPerMinute);
}
