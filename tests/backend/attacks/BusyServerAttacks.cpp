// Asking more than the server has room for while its writer is behind.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/store/Store.h"
#include "tests/backend/GameCall.h"
#include "tests/backend/HeldWriter.h"
#include "tests/backend/attacks/Attacks.h"

namespace {

/// Requests handed to the server beside the listener, as from the phones' address, that do not wait for each other.
class Beside {
public:
    explicit Beside(Backend::Server& server) : server(server) {}
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;

    /// Its answer's place among the answers.
    std::size_t Send(HttpRequest request) {
        request.peer = "127.0.0.1";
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

/// Those who signed up, not the neighbours who send gifts there.
std::int64_t NetworkUsers(Attacks& on) {
    std::int64_t users = 0;
    on.server.WithStore([&](Backend::Store& store) {
        users = store.One("SELECT count(*) FROM social_users WHERE everyone = 1").AsInt64();
    });
    return users;
}

const Attack kBusyServerAttacks[] = {
    // Every made-up token is one more caller from her address, whose share the twenty before it have taken.
    {.name = "AMadeUpTokenForEachRequestWhileTheWriterIsBehind",
     .attempt =
         [](Attacks& on) {
             Beside beside(on.server);
             {
                 HeldWriter writer(on.server);
                 beside.Send(EvesLargeBatch(on, std::size_t{300} << 10));
                 for (int index = 0; index < 40; ++index) {
                     beside.Send(VisitOfAda(on, fmt::format("{:048}", index)));
                 }
             }
             const std::vector<Answer> answers = beside.Answers();
             EXPECT_EQ(RefusalOf(answers.front()), "accepted") << "her own batch";
             const auto told = std::ranges::count(answers, "error 3", RefusalOf);
             EXPECT_GE(told, 15);
             return told > 0 ? *std::ranges::find(answers, "error 3", RefusalOf) : answers.back();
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
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(BusyServer, Attacks, testing::ValuesIn(kBusyServerAttacks), NameOfAttack);
