/*
 * Plays the part of one or more games against a server in the same process and checks when a
 * session is live, when it ends and what the game is then told. A Game keeps the token and session
 * number from its last log-in and sends them with its later calls, so a copied or altered Game
 * stands for an outdated one. Where an answer does not show enough, a test looks into the server's
 * Store. The clock is frozen and moved by hand, which makes the idle times exact.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fmt/core.h>

#include <filesystem>
#include <set>
#include <vector>

#include "backend/Handlers.h"
#include "backend/Server.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "tests/backend/GameCall.h"

using Backend::Player;
using Backend::Store;

namespace {

// In milliseconds since the epoch, the unit in which the store writes down a token's last use, so
// the two compare directly.
constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr std::int64_t kMinute = 60'000;

/// One game, as the server sees it.
struct Game {
    JsonValue Post(const std::string& function, JsonValue parameters) {
        // A session number that the caller has put in wins over the game's own.
        parameters.Set("sessionId", parameters.Has("sessionId") ? parameters["sessionId"] : JsonValue(sessionId));
        parameters.Set("requestId", ++requestId);
        parameters.Set("clientVersion", "1.2.3");
        return JsonValue::Parse(
            server.Answer(GameCall(function, parameters.ToString(), server.ApiKey(), installation, token)).body);
    }

    /// Takes the token that the log-in gives, if it gives one.
    JsonValue LogIn() {
        const JsonValue answer = Post("ProcessUserRequest", JsonValue::Object({{"method", "GetOrCreateItems"}}));
        // The current token is passed as the fallback, so an answer without one leaves it in
        // place; the player's id is kept in the same way.
        token = answer["sessionToken"].AsString(token);
        sessionId = answer["result"]["sessionId"].AsInt();
        userId = answer["result"]["userId"].AsString(userId);
        return answer;
    }

    /// A call that needs the game's current session, and changes nothing.
    JsonValue LookAtTheStall() {
        return Post("ProcessMarketRequest", JsonValue::Object({{"method", "GetOrCreatePlayerMarket"}}));
    }

    JsonValue Visit(const std::string& other) {
        return Post("ProcessUserRequest", JsonValue::Object({{"method", "GetPlayerItems"}, {"otherUserId", other}}));
    }

    // Held by reference: the server must outlive the game, and a copy of a Game talks to the same
    // server with its own token and numbers.
    Backend::Server& server;
    std::string installation;
    std::string token;
    std::string userId;
    int sessionId = 0;
    int requestId = 0;
};

// Looks at the top of the answer first and then inside its "error" object; an answer with neither
// gives 0, which the tests read as success.
int ErrorOf(const JsonValue& answer) {
    return answer.Has("errorCode") ? answer["errorCode"].AsInt() : answer["error"]["errorCode"].AsInt();
}

// Starts a test with the clock at kNow and the phone logged in. What a new player owns is set
// before that log-in, since the log-in creates him.
class Sessions : public testing::Test {
protected:
    Sessions() {
        Clock::Freeze(DateTime::FromEpochMilliseconds(kNow));
        server.SetNewPlayer({JsonValue::Object({{"items", JsonValue::Array()}}).ToString(), JsonValue::Object()});
        phone.LogIn();
    }
    ~Sessions() override { Clock::Reset(); }

    /// Another game that logs in to the same player, as one does after switching to his account.
    Game Elsewhere() {
        // The player is moved to the new installation and given a token before that game logs in,
        // so the log-in finds the phone's player instead of making another. From then on the
        // phone's installation leads to nobody, which matters once its token has run out.
        Game other{server, "another phone"};
        server.WithStore([&](Store& store) {
            Player player = *Player::Find(store, phone.userId);
            player.MoveToInstallation(other.installation);
            other.token = player.IssueToken();
        });
        other.LogIn();
        return other;
    }

    Backend::Server server{""};
    Game phone{server, "phone"};
};

}  // namespace

TEST_F(Sessions, ALogInElsewhereEndsTheOldSessionWhoseGameIsToldSoAndCarriesOnOnlyByLoggingInAgain) {
    Game other = Elsewhere();
    EXPECT_EQ(other.userId, phone.userId);
    EXPECT_EQ(ErrorOf(other.LookAtTheStall()), 0);

    const JsonValue ended = phone.LookAtTheStall();
    EXPECT_EQ(ErrorOf(ended), Backend::Errors::kInvalidSession);
    EXPECT_EQ(ended["error"]["message"], "The player has logged in elsewhere since");
    EXPECT_EQ(ErrorOf(phone.Visit(other.userId)), Backend::Errors::kInvalidSession) << "no call of any kind";
    Game withTheNewNumber = phone;
    withTheNewNumber.sessionId = other.sessionId;
    EXPECT_EQ(ErrorOf(withTheNewNumber.LookAtTheStall()), Backend::Errors::kInvalidSession)
        << "the old token with the new session's number";

    // Its reload carries on here, and the other game is told in turn.
    const std::string token = phone.token;
    // The phone's token still names the player although its session is over, so it gets no new
    // one; the session started here ends the other game's.
    phone.LogIn();
    EXPECT_EQ(phone.token, token);
    EXPECT_EQ(phone.userId, other.userId);
    EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), 0);
    EXPECT_EQ(ErrorOf(other.LookAtTheStall()), Backend::Errors::kInvalidSession);

    // Once it has idled too, its installation decides, which no longer plays him: it starts a town of its own.
    other.LogIn();
    // After 31 days the phone's token no longer counts, and Elsewhere has moved the player away
    // from this installation, so the log-in has nothing to find him by and makes a new player.
    Clock::Advance(TimeSpan::FromDays(31));
    phone.LogIn();
    EXPECT_NE(phone.token, token);
    EXPECT_NE(phone.userId, other.userId);
    EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), 0);
}

TEST_F(Sessions, AGameThatLogsInAgainKeepsItsTokenUnderANewSessionThatEndsTheLastOne) {
    const std::string token = phone.token;
    const int first = phone.sessionId;
    // A copy with the same token but the earlier session number, which is what gets it refused
    // below.
    Game before = phone;
    phone.LogIn();
    EXPECT_EQ(phone.token, token);
    EXPECT_NE(phone.sessionId, first);
    EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), 0);
    EXPECT_EQ(ErrorOf(before.LookAtTheStall()), Backend::Errors::kInvalidSession);
}

TEST_F(Sessions, NumbersAreDrawnSoThatNoneTellsTheNext) {
    std::set<int> numbers = {phone.sessionId};
    std::set<int> steps;
    for (int login = 0; login < 20; ++login) {
        const int last = phone.sessionId;
        phone.LogIn();
        numbers.insert(phone.sessionId);
        steps.insert(phone.sessionId - last);
        EXPECT_GT(phone.sessionId, 0);
    }
    // The fixture's log-in and the 20 here make 21 numbers. A counter going up by 1 would leave a
    // single entry in steps, so more than 15 different ones rule it out.
    EXPECT_EQ(numbers.size(), 21U);
    EXPECT_GT(steps.size(), 15U) << "no counter";
}

TEST_F(Sessions, ASessionIdleForLongerThanTheServerAllowsEndsAndItsGameLogsInAgainByItsInstallation) {
    server.WithStore([](Store& store) { Player::SetSessionIdleMinutes(store, 30); });
    Clock::Advance(TimeSpan::FromMinutes(29));
    // Two waits of 29 minutes make 58, well past the limit of 30, so the second check passes only
    // if this use has started the idle time again.
    EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), 0) << "a use starts the idle time again";
    Clock::Advance(TimeSpan::FromMinutes(29));
    EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), 0);
    Clock::Advance(TimeSpan::FromMinutes(31));

    const JsonValue idle = phone.LookAtTheStall();
    EXPECT_EQ(ErrorOf(idle), Backend::Errors::kInvalidSession);
    EXPECT_EQ(idle["error"]["message"], "The session has been idle for too long");
    const std::string userId = phone.userId;
    const std::string oldToken = phone.token;
    phone.LogIn();
    EXPECT_EQ(phone.userId, userId) << "the installation still plays him";
    EXPECT_NE(phone.token, oldToken);
    EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), 0);
    Game withTheOldToken = phone;
    withTheOldToken.token = oldToken;
    EXPECT_EQ(ErrorOf(withTheOldToken.LookAtTheStall()), Backend::Errors::kInvalidSession);
}

/// A use within a minute of the last one that was written down is not written, but counts all the same: here and after
/// the server has stopped and started again.
TEST(SessionsIdleTime, HoldsToTheSecondThoughAUseIsWrittenDownOnceAMinuteAtMost) {
    const Files::Path file = Files::DataFolder() / "idle.sqlite";
    Clock::Freeze(DateTime::FromEpochMilliseconds(kNow));
    // Reads the stored time straight from the table, where a token is found by the hex SHA-256
    // digest of its text. No game's call is involved, so looking does not count as a use.
    const auto writtenUse = [](Backend::Server& server, const std::string& token) {
        JsonValue used;
        server.WithStore([&](Store& store) {
            used = store.One("SELECT used FROM tokens WHERE digest = ?", {ToHex(Sha256(token))});
        });
        return used.AsInt64();
    };
    std::string token;
    int sessionId = 0;
    {
        // This server lives only as long as the block, whose end is the stop that the rest of the
        // test depends on; the token and session number are copied out before it.
        Backend::Server server{file};
        Game phone{server, "phone"};
        server.SetNewPlayer({JsonValue::Object({{"items", JsonValue::Array()}}).ToString(), JsonValue::Object()});
        server.WithStore([](Store& store) { Player::SetSessionIdleMinutes(store, 30); });
        phone.LogIn();
        Clock::Advance(TimeSpan::FromSeconds(59));
        EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), 0);
        EXPECT_EQ(writtenUse(server, phone.token), kNow) << "not written down again within the minute";
        // At the next call the last use is 29:59 ago but the last written one 30:58, so a check
        // against the table alone would end the session.
        Clock::Advance(TimeSpan::FromMinutes(30) - TimeSpan::FromSeconds(1));
        EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), 0) << "a second short of the idle time since that use";
        // That call came more than a minute after the written time, so it was written: 59 s + 30
        // min - 1 s, or 1,858,000 ms after kNow.
        EXPECT_EQ(writtenUse(server, phone.token), kNow + 59'000 + 30 * kMinute - 1000);
        Clock::Advance(TimeSpan::FromSeconds(30));
        EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), 0);
        token = phone.token;
        sessionId = phone.sessionId;
    }
    Backend::Server again{file};
    // Carries on with the old token and session number without logging in. The request numbers go
    // on from 100, past the four that the first game used.
    Game phone{.server = again, .installation = "phone", .token = token, .sessionId = sessionId, .requestId = 100};
    // 29:59 since the last use, but 30:29 since the one seen in the table, so the call is taken
    // only if the stop has saved the later time.
    Clock::Advance(TimeSpan::FromMinutes(30) - TimeSpan::FromSeconds(1));
    EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), 0) << "the last use, which was not written down, outlasts a stop";
    Clock::Advance(TimeSpan::FromMinutes(30) + TimeSpan::FromSeconds(1));
    EXPECT_EQ(ErrorOf(phone.LookAtTheStall()), Backend::Errors::kInvalidSession);
    Clock::Reset();
}

TEST_F(Sessions, ABatchThatWasWaitingForAnIdleSessionIsTakenWithTheNextLogIn) {
    server.WithStore([](Store& store) { Player::SetSessionIdleMinutes(store, 30); });
    const JsonValue batch = JsonValue::Object({{"sessionId", phone.sessionId},
                                               {"requestId", 7},
                                               {"start", 1},
                                               {"batch", JsonValue::Array({JsonValue::Object({{"method", "Sell"}})})}});
    Clock::Advance(TimeSpan::FromMinutes(31));
    // Sent with Post, because LogIn has no place for pendingRequests. The batch names the session
    // that has just idled out, and the journal is then read through the store by the player's id.
    phone.Post("ProcessUserRequest",
               JsonValue::Object({{"method", "GetOrCreateItems"}, {"pendingRequests", JsonValue::Array({batch})}}));
    std::size_t journal = 0;
    server.WithStore([&](Store& store) { journal = Player::Find(store, phone.userId)->Journal().size(); });
    EXPECT_EQ(journal, 1U);
}

TEST(SessionsOfAnOlderDatabase, GoOnWithTheTokensThatItGaveOut) {
    const Files::Path file = Files::DataFolder() / "older.sqlite";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // These tables have no column for a token's last use, and {{}} is fmt's way to write {}.
    // CREATE TABLE fails if the file already holds them.
    const std::string tables = fmt::format(
        "CREATE TABLE players (id PRIMARY KEY, installation UNIQUE, session DEFAULT 0, account, messages DEFAULT '[]', "
        "has_news DEFAULT 0);"
        "INSERT INTO players (id, session, account) VALUES ('ada', 3, '{{}}');"
        "CREATE TABLE tokens (digest PRIMARY KEY, player);"
        "INSERT INTO tokens VALUES ('{}', 'ada');",
        ToHex(Sha256("older")));
    ASSERT_EQ(sqlite3_exec(database, tables.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    Clock::Freeze(DateTime::FromEpochMilliseconds(kNow));
    Backend::Server server{file};
    server.WithStore([](Store& store) {
        // A token without a known last use has to count as live, not as idle since the epoch, and
        // the player keeps session 3 from his old row.
        const Backend::TokenCheck check = Player::UseToken(store, "older", kNow + kMinute);
        EXPECT_EQ(check.state, Backend::TokenCheck::State::Live);
        EXPECT_EQ(check.player->SessionId(), 3);
    });
    Clock::Reset();
}

/// What the server draws for a player follows from his sessions, not from their secret numbers: a town played twice
/// from one copy meets the same strangers.
TEST_F(Sessions, TheStrangersOfferedKeepToTheSessionAndCopiesOfOneDatabaseOfferTheSame) {
    const auto strangers = [](Game& game) {
        return game.Post("ProcessUserRequest", JsonValue::Object({{"method", "GetFriendBarInfo"}}))["randomFriendIds"];
    };
    const Files::Path folder = Files::DataFolder() / "strangers";
    std::filesystem::create_directories(folder);
    std::string userId;
    {
        Backend::Server original{folder / "town.sqlite"};
        original.SetNewPlayer({JsonValue::Object({{"items", JsonValue::Array()}}).ToString(), JsonValue::Object()});
        Game game{original, "phone"};
        game.LogIn();
        const JsonValue offered = strangers(game);
        // Two empty lists would be equal too, so there must be strangers for the comparisons to
        // say anything.
        ASSERT_GT(offered.Size(), 0);
        EXPECT_EQ(strangers(game), offered) << "the same all through the session";
        userId = game.userId;
    }
    std::vector<JsonValue> offeredInCopies;
    std::set<int> sessionNumbers;
    for (const char* copy : {"first.sqlite", "second.sqlite"}) {
        // Taken after the block above has closed the original server. Without options copy_file
        // throws if its target exists.
        std::filesystem::copy_file(folder / "town.sqlite", folder / copy);
        Backend::Server server{folder / copy};
        Game game{server, "phone"};
        // Both copies start from the same stored player and log in once, so they stand at the same
        // point in his sessions although the numbers differ.
        game.LogIn();
        ASSERT_EQ(game.userId, userId);
        sessionNumbers.insert(game.sessionId);
        offeredInCopies.push_back(strangers(game));
    }
    EXPECT_EQ(sessionNumbers.size(), 2U) << "the numbers are still drawn";
    EXPECT_EQ(offeredInCopies[0], offeredInCopies[1]);
}
