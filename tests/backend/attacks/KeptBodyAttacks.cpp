// What the remote log, the crash-log upload, the analytics collector and the A/B service keep of what a caller sends
// them: no more than a game would have them keep, however many and however long the bodies.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <string>
#include <vector>

#include "backend/services/Reports.h"
#include "backend/store/Store.h"
#include "tests/backend/attacks/Attacks.h"

namespace {

using testing::HasSubstr;

constexpr std::size_t kKiB = 1024;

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
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(KeptBodies, Attacks, testing::ValuesIn(kKeptBodyAttacks), NameOfAttack);
