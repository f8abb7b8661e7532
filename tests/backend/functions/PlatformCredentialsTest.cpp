/*
 * Fills a database with more log-ins, sessions and codes than are kept, then opens it through a
 * Server and checks what is left. The fixture writes under a frozen clock and closes its store
 * before the test's body runs, so the trimming has to come from the later opening. The test looks
 * both at the rows and at the lists that the player's document gets.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <string>

#include "backend/Server.h"
#include "backend/store/SocialNetwork.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"

using Backend::Store;

namespace {

// Both are milliseconds since the epoch. kLater is 1,000 seconds on, so a log-in that ends then is
// still good while the clock stands at kNow.
constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr std::int64_t kLater = kNow + 1'000'000;

std::int64_t Count(Backend::Server& server, const char* statement) {
    std::int64_t rows = 0;
    server.WithStore([&](Store& store) { rows = store.One(statement).AsInt64(); });
    return rows;
}

/// What a database kept before each log-in of the platforms pushed out the older ones: a dozen log-ins of Ada's, some
/// of them expired, and of Ben's; a dozen sign-ins of hers to the game services, and codes from each.
class OlderCredentials : public testing::Test {
protected:
    OlderCredentials() {
        Clock::Freeze(DateTime::FromEpochMilliseconds(kNow));
        Store older(file);
        older.Transact([&] {
            for (int login = 0; login < 12; ++login) {
                // Ada's log-ins 0 to 2 ended a millisecond ago, which leaves nine good ones, four
                // more than are kept. Those nine share one expiry, and as text "ada10" sorts
                // before "ada7", so neither column tells which is newer: only the order of
                // insertion does.
                older.Run("INSERT INTO social_tokens VALUES (?, 'ada', ?)",
                          {fmt::format("ada{}", login), login < 3 ? kNow - 1 : kLater});
                older.Run("INSERT INTO social_tokens VALUES (?, 'ben', ?)", {fmt::format("ben{}", login), kLater});
                // Two digits make the names sort in the order of writing: session09 comes before
                // session10.
                older.Put("gameServicesSessions", fmt::format("session{:02}", login),
                          JsonValue::Object({{"playerId", "gada"}}));
                // The older codes have been good for ten minutes.
                older.Put("gameServicesCodes", fmt::format("code{:02}", login),
                          JsonValue::Object({{"playerId", "gada"}, {"issued", login < 9 ? kNow - 700'000 : kNow}}));
            }
            // Written without sessions, codes or boards: the opening has to work these lists out
            // from the playerId of the other documents and keep the name.
            older.Put("gameServicesPlayers", "gada", JsonValue::Object({{"name", "Ada"}, {"secret", "digest"}}));
            older.Put("gameServicesScores", "OrdersComplete/gada",
                      JsonValue::Object({{"leaderboardId", "OrdersComplete"}, {"playerId", "gada"}, {"value", 3}}));
        });
    }
    ~OlderCredentials() override { Clock::Reset(); }

    // Members are initialized before the constructor's body, which already opens this path.
    Files::Path file = Files::DataFolder() / "older-credentials.sqlite";
};

TEST_F(OlderCredentials, KeepTheNewestOfEachUserAndPlayerOnceTheDatabaseIsOpened) {
    Backend::Server server(file);
    EXPECT_EQ(Count(server, "SELECT count(*) FROM social_tokens WHERE user = 'ada'"), 5);
    EXPECT_EQ(Count(server, "SELECT count(*) FROM social_tokens WHERE user = 'ben'"), 5);
    server.WithStore([](Store& store) {
        // Log-ins 7 to 11 are the newest five, so 7 and 6 stand on the two sides of the limit.
        for (const char* user : {"ada", "ben"}) {
            EXPECT_FALSE(store.One("SELECT 1 FROM social_tokens WHERE digest = ?", {fmt::format("{}7", user)}).IsNull())
                << user << "'s oldest kept";
            EXPECT_TRUE(store.One("SELECT 1 FROM social_tokens WHERE digest = ?", {fmt::format("{}6", user)}).IsNull())
                << user;
        }
        const JsonValue ada = store.Get("gameServicesPlayers", "gada");
        EXPECT_EQ(ada["sessions"], JsonValue::Array({"session07", "session08", "session09", "session10", "session11"}));
        // Codes 0 to 8 were issued 700 seconds ago, past their 600, so age alone brings the twelve
        // down to three.
        EXPECT_EQ(ada["codes"], JsonValue::Array({"code09", "code10", "code11"})) << "the others are spent";
        EXPECT_EQ(ada["boards"], JsonValue::Array({"OrdersComplete"}));
        EXPECT_EQ(ada["name"], "Ada");
    });
    // The documents themselves have to go, not just their names in the player's lists.
    EXPECT_EQ(Count(server, "SELECT count(*) FROM documents WHERE collection = 'gameServicesSessions'"), 5);
    EXPECT_EQ(Count(server, "SELECT count(*) FROM documents WHERE collection = 'gameServicesCodes'"), 3);
}

}  // namespace
