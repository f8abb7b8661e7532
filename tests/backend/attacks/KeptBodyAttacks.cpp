// What the remote log, the crash-log upload, the analytics collector and the A/B service keep of what a caller sends
// them, and the new players that games send: no more than a game would have them keep, however many and however
// long the bodies.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <string>
#include <vector>

#include "backend/StandInPaths.h"
#include "backend/services/Reports.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Digest.h"
#include "tests/backend/GameCall.h"
#include "tests/backend/attacks/Attacks.h"

namespace {

using testing::HasSubstr;

constexpr std::size_t kKiB = 1024;

/// Straight to the server, as from a caller of that address.
Answer FromAddress(Attacks& on, HttpRequest request, const std::string& address) {
    request.peer = address;
    const HttpResponse response = on.server.Answer(request);
    return {.status = response.status, .body = JsonValue::TryParse(response.body).value_or(JsonValue())};
}

/// `count` reports of `bytes` each to that path, each telling its place; the last one's answer.
Answer Post(Attacks& on, const std::string& path, int count, std::size_t bytes) {
    Answer answer;
    for (int index = 0; index < count; ++index) {
        const std::string body =
            JsonValue::Object({{"eventName", "report"}, {"place", index}, {"padding", std::string(bytes - 64, 'x')}})
                .ToString();
        answer = on.eve.Send(HttpRequest::Post(path, body));
        EXPECT_EQ(answer.status, 200) << index;
    }
    return answer;
}

struct KeptReports {
    std::size_t count = 0;
    std::size_t bytes = 0;
    int newest = -1;
};

KeptReports KeptOf(Attacks& on, const char* kind) {
    KeptReports kept;
    on.server.WithStore([&](Backend::Store& store) {
        const std::vector<std::string> reports = Backend::KeptReports(store, kind);
        kept.count = reports.size();
        kept.bytes = Backend::ReportBytes(store, kind);
        kept.newest = reports.empty() ? -1 : JsonValue::TryParse(reports.back()).value_or(nullptr)["place"].AsInt(-1);
    });
    return kept;
}

/// Posts past what a kind keeps together, then one longer than any of them: what that one is answered.
Answer PastWhatIsKept(Attacks& on, const std::string& path, const char* kind, std::size_t longest, std::size_t together,
                      const char* refusal) {
    const int count = static_cast<int>(together / longest) + 3;
    Post(on, path, count, longest - kKiB);
    const KeptReports kept = KeptOf(on, kind);
    EXPECT_LE(kept.bytes, together);
    EXPECT_GE(kept.bytes, together - 2 * longest) << "the newest that fit are kept";
    EXPECT_LT(kept.count, static_cast<std::size_t>(count)) << "the oldest go";
    EXPECT_EQ(kept.newest, count - 1);

    const Answer answer = on.eve.Send(HttpRequest::Post(path, std::string(longest + 1, 'x')));
    EXPECT_EQ(answer.status, 413);
    EXPECT_THAT(answer.body["error"].AsString(), HasSubstr(refusal));
    EXPECT_EQ(KeptOf(on, kind).bytes, kept.bytes);
    return answer;
}

/// A question to the A/B service, with the key that the game sends.
HttpRequest AbQuestion(const char* operation, const JsonValue& body) {
    HttpRequest request = HttpRequest::Post(std::string("/") + operation, body.ToString());
    request.SetHeader("x-api-key", "the game's key");
    return request;
}

std::int64_t KeptAttributes(Attacks& on) {
    std::int64_t rows = 0;
    on.server.WithStore([&](Backend::Store& store) {
        rows = store.One("SELECT count(*) FROM documents WHERE collection = 'userAttributes'").AsInt64();
    });
    return rows;
}

JsonValue Attributes(int count, std::size_t nameBytes, JsonValue value) {
    JsonValue attributes = JsonValue::Object();
    for (int index = 0; index < count; ++index) {
        attributes.Set(fmt::format("{:0>{}}", index, nameBytes), value);
    }
    return attributes;
}

/// A game's new player, as the game that installed it sends it before its first log-in.
HttpRequest NewPlayerOf(Attacks& on, const std::string& installation, int coins) {
    const JsonValue body =
        JsonValue::Object({{"run", installation + "'s run"},
                           {"sequence", 1},
                           {"record", JsonValue::Object({{"items", JsonValue::Array()}, {"coins", coins}}).ToString()},
                           {"publicInfo", JsonValue::Object({{"level", 1}})}});
    return GameCall(std::string(Backend::StandInPaths::kNewPlayer), body.ToString(), on.server.ApiKey(), installation);
}

/// An installation whose digest comes before nearly every other one's, where the table of new players once made room.
std::string FirstInTheTable(const std::string& name) {
    for (int index = 0;; ++index) {
        const std::string installation = fmt::format("{} {}", name, index);
        if (ToHex(Sha256("installation " + installation)).starts_with("00")) {
            return installation;
        }
    }
}

const Attack kKeptBodyAttacks[] = {
    // Each of the 200 kept of each kind could be 4 MiB.
    {.name = "LogRecordsPastWhatTheRemoteLogKeeps",
     .attempt = [](Attacks& on) { return PastWhatIsKept(on, "/inputs/", "log", 64 * kKiB, 2048 * kKiB, "64 KiB"); },
     .refusal = "refused"},
    {.name = "AnalyticsEventsPastWhatTheCollectorKeeps",
     .attempt =
         [](Attacks& on) { return PastWhatIsKept(on, "/qb-bouncer", "analytics", 64 * kKiB, 4096 * kKiB, "64 KiB"); },
     .refusal = "refused"},
    {.name = "CrashLogsPastWhatTheUploadKeeps",
     .attempt =
         [](Attacks& on) {
             Answer answer;
             for (int index = 0; index < 9; ++index) {
                 answer = on.eve.Send(HttpRequest::Post("/upload", std::string(4000 * kKiB, 'c')));
                 EXPECT_EQ(answer.status, 200) << index;
             }
             const KeptReports kept = KeptOf(on, "crash");
             EXPECT_EQ(kept.count, 8U);
             EXPECT_LE(kept.bytes, std::size_t{32} << 20);
             return answer;
         },
     .refusal = "accepted"},
    // Any attributes of any size were kept under any id.
    {.name = "AttributesOfTheTestsPastTheirBounds",
     .attempt =
         [](Attacks& on) {
             const std::string longText(257, 't');
             const struct {
                 JsonValue body;
                 int status;
                 const char* says;
             } kCases[] = {
                 {JsonValue::Object({{"analyticsId", std::string(65, 'a')}, {"attributes", JsonValue::Object()}}), 413,
                  "An analytics id is 64 bytes at most"},
                 {JsonValue::Object({{"analyticsId", "eve"}, {"attributes", Attributes(51, 4, 1)}}), 413,
                  "50 attributes at most"},
                 {JsonValue::Object({{"analyticsId", "eve"}, {"attributes", Attributes(1, 65, 1)}}), 413,
                  "name is 64 bytes at most"},
                 {JsonValue::Object({{"analyticsId", "eve"}, {"attributes", Attributes(1, 4, longText)}}), 413,
                  "text is 256 bytes at most"},
                 {JsonValue::Object({{"analyticsId", "eve"}, {"attributes", Attributes(1, 4, JsonValue::Array())}}),
                  400, "a text, a number or a flag"},
                 {JsonValue::Object({{"analyticsId", "eve"}, {"attributes", "all of them"}}), 400, "an object"},
                 {JsonValue::Object({{"analyticsId", "eve"}, {"padding", std::string(40 * kKiB, 'p')}}), 413,
                  "32 KiB at most"},
             };
             for (const auto& attempt : kCases) {
                 const Answer answer = on.eve.Send(AbQuestion("UpdateAttributes", attempt.body));
                 EXPECT_EQ(answer.status, attempt.status) << attempt.says;
                 EXPECT_THAT(answer.body["error"].AsString(), HasSubstr(attempt.says));
             }
             EXPECT_EQ(KeptAttributes(on), 0);
             EXPECT_EQ(on.eve.Send(AbQuestion("SelectSegments", kCases[0].body)).status, 413);

             // As many as a player may have, each as long as it may be, are kept.
             const Answer answer = on.eve.Send(AbQuestion(
                 "UpdateAttributes", JsonValue::Object({{"analyticsId", std::string(64, 'e')},
                                                        {"attributes", Attributes(50, 64, std::string(256, 'v'))}})));
             EXPECT_EQ(answer.status, 200);
             EXPECT_EQ(KeptAttributes(on), 1);
             return answer;
         },
     .refusal = "accepted"},
    // A flood of them pushed out the new player that another game had sent, which then started from nothing.
    {.name = "NewPlayersPastTheirCallersHourlyShare",
     .attempt =
         [](Attacks& on) {
             // Ada's new tablet on the home network, where Eve is too, and her from as many other networks as she
             // likes.
             const std::string tablet = FirstInTheTable("ada's tablet");
             EXPECT_EQ(RefusalOf(FromAddress(on, NewPlayerOf(on, tablet, 7), "127.0.0.1")), "accepted");
             Answer refused;
             int taken = 0;
             for (int index = 0; index < 300; ++index) {
                 const Answer answer = FromAddress(on, NewPlayerOf(on, fmt::format("eve's {}", index), 1), "127.0.0.1");
                 taken += RefusalOf(answer) == "accepted" ? 1 : 0;
                 refused = RefusalOf(answer) == "accepted" ? refused : answer;
             }
             EXPECT_EQ(taken, 29) << "her share of the network's";
             EXPECT_THAT(refused.body["error"]["message"].AsString(), HasSubstr("30 new players an hour"));
             // Each of her networks is an IPv6 /64, any address of which is hers.
             for (int network = 0; network < 10; ++network) {
                 for (int index = 0; index < 30; ++index) {
                     FromAddress(on, NewPlayerOf(on, fmt::format("eve's {} on {}", index, network), 1),
                                 fmt::format("2001:db8:0:{}::{:x}", network, index + 1));
                 }
             }
             EXPECT_THAT(FromAddress(on, NewPlayerOf(on, "eve's on her first network", 1), "2001:db8:0:0:1::1")
                             .body["error"]["message"]
                             .AsString(),
                         HasSubstr("30 new players an hour"));
             const Answer full = FromAddress(on, NewPlayerOf(on, "one more of eve's", 1), "198.51.100.7");
             EXPECT_THAT(full.body["error"]["message"].AsString(), HasSubstr("no more new players this hour"));

             Phone adasTablet(on, tablet);
             EXPECT_EQ(adasTablet.LogIn()["coins"], 7) << "her own town, not the one that any game starts from";
             // Once the hour is over, the oldest make room.
             Clock::Freeze(Clock::UtcNow().AddSeconds(61 * 60));
             EXPECT_EQ(RefusalOf(FromAddress(on, NewPlayerOf(on, "one more of eve's", 1), "198.51.100.7")), "accepted");
             Clock::Freeze(Clock::UtcNow().AddSeconds(-61 * 60));
             return refused;
         },
     .refusal = "error 6"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(KeptBodies, Attacks, testing::ValuesIn(kKeptBodyAttacks), NameOfAttack);
