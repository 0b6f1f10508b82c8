// The server's pure pieces: reading its options and database URLs, dense places, the rate limit.
#include <gtest/gtest.h>

#include "web/database_url.h"
#include "web/dense_places.h"
#include "web/rate_limiter.h"
#include "web/server_options.h"
#include "web_addresses.h"

namespace {

TEST(ServerOptions, DefaultAddressIsTheGamesScoreListAddress) {
    const ServerOptions options = DefaultServerOptions();
    const QString listen =
        "http://" + options.address.toString() + ":" + QString::number(options.port) + "/";
    EXPECT_EQ(listen, QString::fromUtf8(kScoreListUrl));
}

TEST(ServerOptions, ListenTakesIpv4AndBracketedIpv6) {
    const auto v4 = std::get<ServerOptions>(ParseServerOptions({"--listen", "0.0.0.0:9000"}));
    EXPECT_EQ(v4.address, QHostAddress("0.0.0.0"));
    EXPECT_EQ(v4.port, 9000);
    const auto v6 = std::get<ServerOptions>(ParseServerOptions({"--listen", "[::1]:0"}));
    EXPECT_EQ(v6.address, QHostAddress::LocalHostIPv6);
    for (const QStringList& bad :
         {QStringList{"--listen", "localhost:80"}, QStringList{"--listen", "127.0.0.1"},
          QStringList{"--rate-limit", "-1"}, QStringList{"--listen"}}) {
        EXPECT_TRUE(std::holds_alternative<OptionsError>(ParseServerOptions(bad)))
            << bad.join(' ').toStdString();
    }
}

TEST(DatabaseUrl, SqliteFormsAndPostgresParts) {
    for (const char* text :
         {"sqlite:/data/s.sqlite", "sqlite:///data/s.sqlite", "/data/s.sqlite"}) {
        const auto target = std::get<DatabaseTarget>(ParseDatabaseUrl(text));
        EXPECT_EQ(std::get<SqliteTarget>(target).path, "/data/s.sqlite") << text;
    }
    const auto postgres = std::get<PostgresTarget>(std::get<DatabaseTarget>(
        ParseDatabaseUrl("postgresql://golf:p%40ss@db.example:5433/scores")));
    EXPECT_EQ(postgres.host, "db.example");
    EXPECT_EQ(postgres.port, 5433);
    EXPECT_EQ(postgres.user, "golf");
    EXPECT_EQ(postgres.password, "p@ss");
    EXPECT_EQ(postgres.database, "scores");
    const auto socket = std::get<PostgresTarget>(
        std::get<DatabaseTarget>(ParseDatabaseUrl("postgres://golf@/scores?host=/run/postgresql")));
    EXPECT_EQ(socket.host, "/run/postgresql");
    EXPECT_EQ(socket.port, 5432);
    for (const char* bad : {"postgresql://db.example/", "postgresql://h/a/b", "sqlite:"}) {
        EXPECT_TRUE(std::holds_alternative<QString>(ParseDatabaseUrl(bad))) << bad;
    }
}

TEST(DensePlaces, EqualTotalsShareAPlaceAndTheNextTotalTakesTheNextOne) {
    std::vector<StoredScore> rows;
    for (int total : {30, 30, 35, 40, 40}) {
        StoredScore row;
        row.total = total;
        rows.push_back(row);
    }
    std::vector<int> places;
    for (const RankedScore& ranked : AssignDensePlaces(rows)) {
        places.push_back(ranked.place);
    }
    EXPECT_EQ(places, (std::vector<int>{1, 1, 2, 3, 3}));
}

TEST(RateLimiter, BurstThenOneRequestPerShareOfAMinutePerAddress) {
    RateLimiter limiter(6);  // one request back every 10 s
    const auto start = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
    const QHostAddress client("192.0.2.1");
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(limiter.Allow(client, start)) << i;
    }
    EXPECT_FALSE(limiter.Allow(client, start));
    EXPECT_TRUE(limiter.Allow(QHostAddress("192.0.2.2"), start));
    EXPECT_FALSE(limiter.Allow(client, start + std::chrono::seconds(9)));
    EXPECT_TRUE(limiter.Allow(client, start + std::chrono::seconds(19)));
    EXPECT_EQ(limiter.SecondsUntilNextRequest(), 10);

    RateLimiter off(0);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(off.Allow(client, start));
    }
}

}  // namespace
