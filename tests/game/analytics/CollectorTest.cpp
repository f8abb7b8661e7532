/*
 * Runs the analytics collector and its suite against a fake HTTP route and checks what is posted,
 * to which address, and what stays queued. A test starts a platform or sends events, steps frames
 * so that requests can finish, and then compares the recorded urls and bodies. Prefs carry the
 * player id and the stored queue from one start to the next, so the order of start, pause and
 * restart matters.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/suite/AnalyticsSuite.h"
#include "game/analytics/suite/GooglePubSubAnalyticsPlatform.h"
#include "game/foundation/settings/Prefs.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr BasePrefName kStoredQueue = BasePrefName::GooglePubSubAnalyticsEventQueue;

class CollectorTest : public testing::Test {
protected:
    void SetUp() override {
        // The lambda reads isUp at the moment of each request, so a test can cut the service off
        // midway. Bodies are recorded even when the answer is 503.
        Http::AddRouter([this](const HttpRequest& request, HttpRoute& route) {
            urls.push_back(request.url);
            posted.push_back(JsonValue::Parse(request.body));
            route.answer = HttpResponse{.status = isUp ? 200 : 503};
        });
    }

    void Send(AnalyticsEventName name) {
        AnalyticsEvent event(name);
        suite->Send(event);
        Settle();
    }

    static void Settle() {
        for (int frame = 0; frame < 10; ++frame) {
            FrameLoop::Step();
        }
    }

    std::vector<std::string> PostedNames() {
        std::vector<std::string> names;
        // Taking the records out leaves posted empty, so the next call reports just what came
        // since.
        for (const JsonValue& record : std::exchange(posted, {})) {
            names.push_back(record["eventName"].AsString());
        }
        return names;
    }

    Ptr<GooglePubSubAnalyticsPlatform> collector =
        Make<GooglePubSubAnalyticsPlatform>(std::vector<std::string>{"https://a", "https://b"}, "key", nullptr);
    Ptr<AnalyticsSuite> suite = Make<AnalyticsSuite>(std::vector<Ptr<IAnalyticsPlatform>>{collector});
    std::vector<std::string> urls;
    std::vector<JsonValue> posted;
    bool isUp = true;
};

TEST_F(CollectorTest, OnlyANewIdAnnouncesANewPlayer) {
    // Sent before Start, this event is not among the names expected below.
    Send(AnalyticsEventName::AppLaunch);
    suite->Start("");
    // This has to come before PostedNames, which empties posted.
    EXPECT_EQ(posted.at(0)["sessionID"].AsString(), suite->SessionId());
    EXPECT_THAT(PostedNames(), ElementsAre("newPlayer", "clientDevice"));

    Settle();
    suite->Start(*Prefs::GetString(BasePrefName::AnalyticsId));
    EXPECT_THAT(PostedNames(), ElementsAre("clientDevice"));
}

TEST_F(CollectorTest, FiveMinutesAwayStartANewSession) {
    suite->Start("ada");
    const auto sessionAfter = [&](int seconds) {
        suite->OnApplicationPause();
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        suite->OnApplicationResume();
        return suite->SessionId();
    };
    const OptionalText first = suite->SessionId();
    EXPECT_EQ(sessionAfter(298), first);
    EXPECT_NE(sessionAfter(300), first);
    // The advanced clock would otherwise carry over into later tests.
    Clock::Reset();
}

TEST_F(CollectorTest, AnOutageKeepsTheOldestTheNewestAndTenPurchases) {
    collector->Start("ada");
    isUp = false;
    Send(AnalyticsEventName::AppLaunch);
    // Each address is tried twice before the next one gets its turn.
    EXPECT_THAT(urls, ElementsAre("https://a", "https://a", "https://b", "https://b"));
    const std::string firstUuid = posted[0]["eventUUID"].AsString();
    for (int i = 0; i < 12; ++i) {
        Send(AnalyticsEventName::transaction);
        Send(AnalyticsEventName::AppResume);
    }
    // One launch, twelve transactions and twelve resumes make 25 events; the first, the last and
    // ten transactions stay, which is 12.
    EXPECT_THAT(collector->Queue(), SizeIs(12));

    collector->OnApplicationPause();
    const auto nextRun = Make<GooglePubSubAnalyticsPlatform>(std::vector<std::string>{"https://a"}, "key", nullptr);
    nextRun->Start("ada");
    isUp = true;
    posted.clear();
    nextRun->Send(AnalyticsEvent(AnalyticsEventName::AppLaunch));
    Settle();
    EXPECT_EQ(posted.at(0)["eventUUID"].AsString(), firstUuid);
    // Twelve stored events and the new launch would make 13. Twelve arrive, as the launch takes
    // the place of the stored resume as the newest.
    EXPECT_THAT(posted, SizeIs(12));
    EXPECT_THAT(nextRun->Queue(), SizeIs(0));
}

TEST_F(CollectorTest, ABrokenStoredQueueIsDropped) {
    // Text that does not parse, or a list holding a number, costs the key itself. An object or a
    // list of null leaves the key in place, yet queues nothing.
    for (const auto& [stored, isKept] : {std::pair{"[{", false}, {"[3]", false}, {"{}", true}, {"[null]", true}}) {
        Prefs::SetValue(kStoredQueue, stored);
        collector->Start("ada");
        EXPECT_EQ(Prefs::HasKey(kStoredQueue), isKept) << stored;
        EXPECT_THAT(collector->Queue(), SizeIs(0));
    }
}

}  // namespace
