// Asking more than the server has room for while its writer is behind.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/StandInPaths.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "tests/backend/GameCall.h"
#include "tests/backend/HeldWriter.h"
#include "tests/backend/attacks/Attacks.h"

namespace {

/// Requests handed to the server beside the listener, as from the phones' address unless one names another, that do
/// not wait for each other.
class Beside {
public:
    explicit Beside(Backend::Server& server) : server(server) {}
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;

    /// Its answer's place among the answers.
    std::size_t Send(HttpRequest request) {
        if (request.peer.empty()) {
            request.peer = "127.0.0.1";
        }
        const std::size_t index = [this] {
            const std::lock_guard lock(mutex);
            answers.emplace_back();
            return answers.size() - 1;
        }();
        server.Answer(std::move(request), [this, index](const HttpResponse& response) {
            const std::lock_guard lock(mutex);
            answers[index] = {.status = response.status,
                              .body = JsonValue::TryParse(response.body).value_or(JsonValue())};
            ++answered;
        });
        return index;
    }

    /// Whether that one's answer comes within a few seconds.
    bool Comes(std::size_t index) {
        for (int wait = 0; wait < 100; ++wait) {
            {
                const std::lock_guard lock(mutex);
                if (answers[index].status != 0) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    /// Once all have come.
    std::vector<Answer> Answers() {
        for (int wait = 0; wait < 400 && !HaveAllCome(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(HaveAllCome());
        const std::lock_guard lock(mutex);
        return answers;
    }

private:
    bool HaveAllCome() {
        const std::lock_guard lock(mutex);
        return answered == answers.size();
    }

    Backend::Server& server;
    std::mutex mutex;
    std::vector<Answer> answers;
    std::size_t answered = 0;
};

/// One of Eve's batches with a command of that many bytes.
HttpRequest EvesLargeBatch(Attacks& on, std::size_t bytes) {
    const JsonValue batch = JsonValue::Object(
        {{"sessionId", on.eve.sessionId},
         {"requestId", ++on.eve.requestId},
         {"start", 1},
         {"batch", JsonValue::Array({JsonValue::Object({{"method", "Town"}, {"town", std::string(bytes, 'x')}})})}});
    return GameCall("ProcessValidationBatch", batch.ToString(), on.server.ApiKey(), on.eve.installation, on.eve.token);
}

HttpRequest VisitOfAda(Attacks& on, const std::string& token) {
    return GameCall("ProcessUserRequest",
                    JsonValue::Object({{"method", "GetPlayerItems"}, {"otherUserId", on.ada.userId}}).ToString(),
                    on.server.ApiKey(), on.eve.installation, token);
}

/// While the writer is behind her own large batch, a visit with a made-up token from each of those addresses: the
/// answers, her batch's first.
std::vector<Answer> MadeUpTokensFrom(Attacks& on, const std::vector<std::string>& addresses) {
    Beside beside(on.server);
    {
        HeldWriter writer(on.server);
        beside.Send(EvesLargeBatch(on, std::size_t{300} << 10));
        for (std::size_t index = 0; index < addresses.size(); ++index) {
            HttpRequest visit = VisitOfAda(on, fmt::format("{:048}", index));
            visit.peer = addresses[index];
            beside.Send(std::move(visit));
        }
    }
    std::vector<Answer> answers = beside.Answers();
    EXPECT_EQ(RefusalOf(answers.front()), "accepted") << "her own batch";
    return answers;
}

/// One of the stand-in's own requests of Eve's game, as a game in another process sends it.
HttpRequest EvesStandInRequest(Attacks& on, std::string_view name, int sequence, const std::string& token = "") {
    JsonValue body = JsonValue::Object({{"run", "eve's run"},
                                        {"sequence", sequence},
                                        {"record", R"({"items": []})"},
                                        {"publicInfo", JsonValue::Object({{"level", 5}})}});
    if (!token.empty()) {
        body.Set("sessionId", on.eve.sessionId);
        body.Set("batches", JsonValue::Array());
    }
    return GameCall(std::string(name), body.ToString(), on.server.ApiKey(), on.eve.installation, token);
}

/// How many of them the server told to come again later.
std::int64_t ToldToComeAgain(const std::vector<Answer>& answers) {
    return std::ranges::count(answers, "error 3", RefusalOf);
}

/// The first of them that the server told to come again later, once the twenty past a share were; otherwise the last.
Answer FirstToldToComeAgain(const std::vector<Answer>& answers) {
    const auto told = ToldToComeAgain(answers);
    EXPECT_EQ(told, 20) << "all past the share";
    return told > 0 ? *std::ranges::find(answers, "error 3", RefusalOf) : answers.back();
}

/// Those who signed up, not the neighbours who send gifts there.
std::int64_t NetworkUsers(Attacks& on) {
    std::int64_t users = 0;
    on.server.WithStore([&](Backend::Store& store) {
        users = store.One("SELECT count(*) FROM social_users WHERE everyone = 1").AsInt64();
    });
    return users;
}

/// While the writer is behind her own large batch, forty of her game's own requests of that name, and eleven more a
/// second later: the last answer, once the server has told the twenty past her share to come again later, and the one
/// past the ten that the second gave back. The share comes back by the server's clock, which stands still here however
/// slowly a loaded machine sends them: by the machine's, one of the last came through now and then.
Answer StandInRequestsWhileBehind(Attacks& on, std::string_view name, const std::string& token) {
    Beside beside(on.server);
    std::vector<std::size_t> afterASecond;
    {
        HeldWriter writer(on.server);
        beside.Send(EvesLargeBatch(on, std::size_t{300} << 10));
        for (int sequence = 1; sequence <= 40; ++sequence) {
            beside.Send(EvesStandInRequest(on, name, sequence, token));
        }
        Clock::Advance(TimeSpan::FromSeconds(1));
        for (int sequence = 41; sequence <= 51; ++sequence) {
            afterASecond.push_back(beside.Send(EvesStandInRequest(on, name, sequence, token)));
        }
    }
    const std::vector<Answer> answers = beside.Answers();
    EXPECT_EQ(ToldToComeAgain(answers), 21);
    for (std::size_t index = 0; index + 1 < afterASecond.size(); ++index) {
        EXPECT_EQ(RefusalOf(answers[afterASecond[index]]), "accepted") << "one of the second's ten";
    }
    return answers.back();
}

const Attack kBusyServerAttacks[] = {
    // Every made-up token is one more caller from her address, whose share the twenty before it have taken.
    {.name = "AMadeUpTokenForEachRequestWhileTheWriterIsBehind",
     .attempt =
         [](Attacks& on) {
             const std::vector<Answer> answers = MadeUpTokensFrom(on, std::vector<std::string>(40, "127.0.0.1"));
             return FirstToldToComeAgain(answers);
         },
     .refusal = "error 3"},
    // Each address of a household's /64, which it may call from as it likes, brought a share of its own.
    {.name = "AMadeUpTokenFromEachAddressOfOneIPv6NetworkWhileTheWriterIsBehind",
     .attempt =
         [](Attacks& on) {
             std::vector<std::string> addresses = AddressesOfOneNetwork(40);
             addresses.emplace_back("2001:db8:5:8::1");
             const std::vector<Answer> answers = MadeUpTokensFrom(on, addresses);
             EXPECT_NE(RefusalOf(answers.back()), "error 3") << "the next /64 has a share of its own";
             return FirstToldToComeAgain(answers);
         },
     .refusal = "error 3"},
    // A listener on IPv6 sees an IPv4 caller as "::ffff:" and his address, which is the same caller.
    {.name = "AMadeUpTokenFromOneIPv4AddressSeenBothWaysWhileTheWriterIsBehind",
     .attempt =
         [](Attacks& on) {
             std::vector<std::string> addresses;
             for (int index = 0; index < 40; ++index) {
                 addresses.emplace_back(index % 2 == 0 ? "192.0.2.7" : "::ffff:192.0.2.7");
             }
             addresses.emplace_back("::ffff:192.0.2.8");
             const std::vector<Answer> answers = MadeUpTokensFrom(on, addresses);
             EXPECT_NE(RefusalOf(answers.back()), "error 3") << "another IPv4 address has a share of its own";
             return FirstToldToComeAgain(answers);
         },
     .refusal = "error 3"},
    {.name = "ANetworkLogInWhileTheServerIsFull",
     .attempt =
         [](Attacks& on) {
             Beside beside(on.server);
             const std::int64_t users = NetworkUsers(on);
             std::size_t login = 0;
             {
                 HeldWriter writer(on.server);
                 beside.Send(EvesLargeBatch(on, std::size_t{3584} << 10));
                 HttpRequest request = HttpRequest::Post(
                     "/graph/Login",
                     JsonValue::Object({{"userId", ""}, {"permissions", std::string(std::size_t{600} << 10, 'p')}})
                         .ToString());
                 request.SetHeader("X-API-Key", on.server.ApiKey());
                 login = beside.Send(std::move(request));
             }
             const std::vector<Answer> answers = beside.Answers();
             EXPECT_EQ(NetworkUsers(on), users);
             return answers[login];
         },
     .refusal = "status 503"},
    // Any caller who had the key that every game is told could send them as fast as he liked.
    {.name = "NewPlayersOfTheStandInWhileTheWriterIsBehind",
     .attempt = [](Attacks& on) { return StandInRequestsWhileBehind(on, Backend::StandInPaths::kNewPlayer, ""); },
     .refusal = "error 3"},
    {.name = "CheckpointsOfTheStandInWhileTheWriterIsBehind",
     .attempt =
         [](Attacks& on) { return StandInRequestsWhileBehind(on, Backend::StandInPaths::kCheckpoint, on.eve.token); },
     .refusal = "error 3"},
    // The token of a session that a log-in has ended still counted as its player's, and used up his share.
    {.name = "AnEndedSessionWhileTheWriterIsBehind",
     .attempt =
         [](Attacks& on) {
             // Her game logs in again by its installation, as after a reinstall, and ends the session before.
             const std::string ended = std::exchange(on.eve.token, "");
             on.eve.LogIn();
             EXPECT_NE(on.eve.token, ended);
             Beside beside(on.server);
             std::vector<std::size_t> current;
             {
                 HeldWriter writer(on.server);
                 beside.Send(EvesLargeBatch(on, std::size_t{300} << 10));
                 for (int index = 0; index < 40; ++index) {
                     beside.Send(VisitOfAda(on, ended));
                 }
                 for (int index = 0; index < 5; ++index) {
                     current.push_back(beside.Send(VisitOfAda(on, on.eve.token)));
                 }
             }
             const std::vector<Answer> answers = beside.Answers();
             EXPECT_GE(ToldToComeAgain(answers), 15) << "the ended one is counted with her address";
             for (const std::size_t index : current) {
                 EXPECT_EQ(RefusalOf(answers[index]), "accepted") << index;
             }
             return answers[current.back()];
         },
     .refusal = "accepted"},
    // The services read their bodies on the writer's thread, so that one long list held up every other caller.
    {.name = "ServiceBodiesPastTheirBoundsWhileTheWriterIsHeld",
     .attempt =
         [](Attacks& on) {
             Beside beside(on.server);
             HeldWriter writer(on.server);
             HttpRequest login = HttpRequest::Post(
                 "/graph/Login",
                 JsonValue::Object({{"userId", on.eve.networkId},
                                    {"secret", on.eve.networkSecret},
                                    {"permissions", JsonValue::Array(std::vector<JsonValue>(3000, "user_friends"))}})
                     .ToString());
             login.SetHeader("X-API-Key", on.server.ApiKey());
             HttpRequest score = HttpRequest::Post(
                 "/games/SubmitScore",
                 JsonValue::Object(
                     {{"token", on.eve.gamesToken}, {"leaderboardId", std::string(1024, 'b')}, {"score", 12}})
                     .ToString());
             score.SetHeader("X-API-Key", on.server.ApiKey());
             const std::size_t first = beside.Send(std::move(login));
             const std::size_t second = beside.Send(std::move(score));
             EXPECT_TRUE(beside.Comes(first) && beside.Comes(second)) << "answered while the writer is busy";
             writer.LetGo();
             const std::vector<Answer> answers = beside.Answers();
             EXPECT_EQ(answers[second].status, 413);
             EXPECT_EQ(RefusalOf(answers[second]), "refused");
             EXPECT_EQ(answers[first].status, 413);
             return answers[first];
         },
     .refusal = "GraphMethodException"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(BusyServer, Attacks, testing::ValuesIn(kBusyServerAttacks), NameOfAttack);
