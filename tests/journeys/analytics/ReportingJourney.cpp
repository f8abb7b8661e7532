/*
 * Plays journeys through the game against a local backend and checks what reaches analytics,
 * attribution, push messages and the phone's local notifications. Each test enters a world, acts
 * through `game` or calls a service directly, and then reads the outcome from Collected() by event
 * name, from game.Wire() by text in the traffic, or from the PerRun objects that stand for the
 * SDKs on the desktop. Order matters: notifications are looked up after a pause, openings are
 * reported on the resume that follows, and restarts separate what is stored from what is held in
 * memory.
 */
#include "app/LocalBackend.h"
#include "backend/services/Analytics.h"
#include "backend/services/Reports.h"
#include "engine/base/PerRun.h"
#include "engine/base/Preferences.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/dimensions/CustomDimensions.h"
#include "game/analytics/measuring/MilestoneReporters.h"
#include "game/analytics/providers/AttributionManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/login/UserManager.h"
#include "game/server/requests/ServerAccess.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/notifications/PushSdk.h"
#include "tests/support/Journey.h"
#include "tools/drive/PreparedPlayer.h"

namespace {

using namespace testing;

// The last test relies on kFun and kFlour being the whole recipe of kPancakes, so a change of
// recipe in the game data has to be followed here.
constexpr int kFun = 41001;
constexpr int kFlour = 41101;
constexpr int kPancakes = 42001;
constexpr int kArcade = 20001;

class ReportingJourney : public Journey {
protected:
    // Leaves the dish on the griddle, still cooking: one caller skips the remaining time for cash,
    // the other pauses while it runs. The 20 cash is the figure that the spending test subtracts
    // from.
    void CookPancakes() {
        EnterWorld({.cash = 20, .items = {{kFun, 3}, {kFlour, 3}}});
        game.Tap("PancakeGriddle");
        game.Tap("Pancakes/Cook");
    }

    // A reference to the one object of this run, so a test can also write to it, as with
    // launchData, and the game sees the change.
    static DesktopLocalNotifications& Phone() { return PerRun<DesktopLocalNotifications>(); }

    static void WithArcade(LocalPlayer& player) { PlaceBuilt(player, kArcade, {10, 5}); }

    // Searches by message because the tests do not know the id beforehand. The result is both the
    // key into `scheduled` and the argument for Open(); it is empty when no such message waits, so
    // check it before dereferencing.
    static std::optional<int> PancakeNotification() {
        for (const auto& [id, notification] : Phone().scheduled) {
            if (Phone().MessageOf(id).find("Collect your Pancakes") != std::string::npos) {
                return id;
            }
        }
        return std::nullopt;
    }
};

TEST_F(ReportingJourney, AFirstStartIsReportedAndTheDeviceIsTagged) {
    EnterWorld({.level = 3});
    for (const char* name : {"newPlayer", "clientDevice", "appLoadServer", "gameAttributeUpdate", "appLoadSuccess"}) {
        EXPECT_THAT(Collected(name), SizeIs(1)) << name;
    }
    EXPECT_EQ(PerRun<DesktopPushSdk>().tags["userId"], Player().userId);
    EXPECT_EQ(PerRun<DesktopPushSdk>().tags["level"], "3");

    // The restart tells a first start from a later one: the level must come back from storage, and
    // the count of newPlayer has to stay at one.
    RestartIntoWorld();
    EXPECT_EQ(CustomDimensionDatabase::Stored<PlayerLevelCustomDimensionDescription>(), "3");
    EXPECT_THAT(Collected("newPlayer"), SizeIs(1));
}

// The installation id signs the device in: whoever reads the analytics or the tests' store must not find it there.
TEST_F(ReportingJourney, AnalyticsKnowThePlayerByAnIdThatCannotSignHimIn) {
    // Joins the kept reports into one string, so that a single substring check covers them
    // together. The wait comes first to give reports still under way time to reach the store.
    const auto storedReports = [this] {
        game.Wait(1);
        std::string reports;
        GetBackend().server.WithStore([&](Backend::Store& store) {
            for (const std::string& report : Backend::KeptReports(store, Backend::kAnalyticsReports)) {
                reports += report;
            }
        });
        return reports;
    };
    EnterWorld({.level = 3});
    const std::string installationId = ServerAccess::InstallationId();
    const std::string analyticsId = ServerAccess::AnalyticsId();
    // A precondition for the rest: the checks below look for this text and expect not to find it,
    // while an empty id would be found in any string.
    ASSERT_THAT(installationId, SizeIs(36));
    // Five groups of 8, 4, 4, 4 and 12 hex digits with four hyphens make the same 36 characters
    // that are asked of the installation id.
    EXPECT_THAT(analyticsId, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_NE(analyticsId, installationId);
    EXPECT_EQ(Collected("newPlayer").at(0)["userID"], analyticsId);
    // Shows that the search does find an id that was sent; without it, the empty result for the
    // installation id could just mean that nothing was recorded.
    EXPECT_THAT(game.Wire(analyticsId), Not(IsEmpty()));
    // Neither an address nor a body carries it: the game's server reads it from its header alone.
    EXPECT_THAT(game.Wire(installationId), IsEmpty());
    EXPECT_THAT(storedReports(), Not(HasSubstr(installationId)));

    // A player of an earlier version, known to analytics by his installation id, is known by his user id from now on.
    Preferences::SetString(ServerAccess::IdentityKey("ServerAccess.analyticsId"), installationId);
    RestartIntoWorld();
    EXPECT_EQ(ServerAccess::AnalyticsId(), Player().userId);
    // The replacement must be written back too, or the old value would still be in the preferences
    // at the next start.
    EXPECT_EQ(Preferences::GetString(ServerAccess::IdentityKey("ServerAccess.analyticsId"), ""), Player().userId);
    EXPECT_THAT(game.Wire(installationId), IsEmpty());
    EXPECT_THAT(storedReports(), Not(HasSubstr(installationId)));

    // A new installation after a log-out gets a new id of the same kind.
    ServerAccess::LogOut();
    EXPECT_THAT(ServerAccess::AnalyticsId(), AllOf(SizeIs(36), Not(analyticsId), Not(ServerAccess::InstallationId())));
}

TEST_F(ReportingJourney, SpentGemsAreReportedAndAPurchaseOutlastsAnOutage) {
    CookPancakes();
    EXPECT_EQ(game.TextOf("Cash"), "20");
    game.Tap("Skip");
    // The price of skipping is not fixed here, so the test waits for the purse to shrink and works
    // with the difference.
    game.WaitUntil([] { return Player().Cash() < 20; });
    game.Wait(2);
    EXPECT_EQ(game.TextOf("Cash"), std::to_string(Player().Cash()));
    const std::vector<JsonValue> spends = Collected("gemSpend");
    ASSERT_THAT(spends, SizeIs(1));
    // With 18 cash left the text looked for is ":2"; the colon ties the number to the start of a
    // JSON value.
    EXPECT_THAT(spends[0]["productsSpent"].ToString(), HasSubstr(fmt::format(":{}", 20 - Player().Cash())));

    GetBackend().switches.CutOff("qb-bouncer");
    ZarvoAnalyticsEvent(AnalyticsEventName::transaction, &Player()).Send();
    EXPECT_THAT(Collected("transaction"), IsEmpty());
    GetBackend().switches.Clear();
    // Nothing asks for a resend: sending another event after the outage is enough to bring the
    // kept transaction along.
    ZarvoAnalyticsEvent(AnalyticsEventName::uiInteraction, &Player()).Send();
    // Equal ids show that the event delivered late is the one first tried during the outage and
    // not a fresh copy of it.
    EXPECT_EQ(Collected("transaction").at(0)["eventUUID"],
              game.Wire("\"transaction\"").at(0).RequestJson()["eventUUID"]);
}

TEST_F(ReportingJourney, ADishIsAnnouncedAndComingBackFromItIsReportedOnce) {
    CookPancakes();
    game.Pause();
    // Asserted because the next line dereferences the result.
    ASSERT_TRUE(PancakeNotification());
    EXPECT_NEAR(Phone().scheduled[*PancakeNotification()].secondsFromNow, 10, 1);

    // Opened while the game is still paused, as a tap on the phone would be. The resume then
    // reports the opening and clears what was scheduled.
    Phone().Open(*PancakeNotification());
    game.Resume();
    EXPECT_THAT(Phone().scheduled, IsEmpty());
    // A second round without a tap: the opening that was already reported must not be counted
    // again, so the list stays at one.
    game.Pause();
    game.Resume();
    EXPECT_THAT(Collected("notificationLocalOpened"), SizeIs(1));

    // Valid JSON of the wrong shape, an array of strings. It must be passed over, leaving the
    // count where it was.
    Phone().launchData = R"(["not", "ours"])";
    game.Pause();
    game.Resume();
    EXPECT_THAT(Collected("notificationLocalOpened"), SizeIs(1));
    // A push message differs from a local one here: its opening is reported even though the
    // additional data is a bare string.
    PerRun<DesktopPushSdk>().Open({.additionalData = JsonValue("garbled")});
    EXPECT_THAT(Collected("notificationPushOpened"), SizeIs(1));
}

TEST_F(ReportingJourney, AStockedArcadeIsAnnouncedWhenItIsDone) {
    EnterWorld({.level = 6, .items = {{kFun, 30}}, .prepare = WithArcade});
    game.Tap("Arcade");
    game.Tap("Stock it");
    // The menu has to be gone before the pause, so that the arcade is already at work when the
    // notifications are scheduled.
    game.WaitUntilGone("FunctionalBuildingActivationMenu", 1);
    game.Pause();

    // Each entry pairs an id with its notification; the message is fetched by id and compared
    // whole, not by a part of it.
    const auto arcadeDone = std::ranges::find_if(Phone().scheduled, [](const auto& scheduled) {
        return Phone().MessageOf(scheduled.first) == "The Arcade has finished its work. Come and collect!";
    });
    // Stops the test when nothing was found, since the next line reads through the iterator.
    ASSERT_NE(arcadeDone, Phone().scheduled.end());
    EXPECT_NEAR(arcadeDone->second.secondsFromNow, 3600, 2) << "the arcade works an hour";
}

TEST_F(ReportingJourney, AKindThatIsSwitchedOffStaysOff) {
    EnterWorld({.items = {{kFun, 3}, {kFlour, 3}}});
    game.Tap("SettingsButton");
    game.Wait(0.5);
    game.Drag(Vec2(400, 500), Vec2(400, 300));
    game.Tap("NotificationsButton");
    game.Tap("00/Switch");
    // Proves that the switch is stored: the dish is cooked in the new run, after the settings menu
    // and its state are gone.
    RestartIntoWorld();

    game.Tap("PancakeGriddle");
    game.Tap("Pancakes/Cook");
    game.Pause();
    EXPECT_FALSE(PancakeNotification());
    // Shows that the pause did schedule something, so the missing pancakes are due to their own
    // switch and the other kinds still go out.
    EXPECT_THAT(Phone().scheduled, Not(IsEmpty()));
}

TEST_F(ReportingJourney, AnAnnouncementShowsAtEveryStartAndIsFetchedOnce) {
    GetBackend().server.WithStore([](Backend::Store& store) { Backend::PublishInAppMessage(store, "Fair", "Come!"); });
    EnterWorld();
    game.Tap("Announcement/Close");
    EXPECT_FALSE(game.Shows("Come!"));

    // Drops the requests of the first start, so that the single fetch counted below belongs to the
    // second.
    game.ClearWire();
    RestartIntoWorld();
    game.WaitFor("Come!");
    EXPECT_THAT(game.Wire("/v1/messages"), SizeIs(1));
}

TEST_F(ReportingJourney, APauseReportsTheFrameRateAndALongOneStartsANewSession) {
    EnterWorld();
    game.Step(310);
    // The pause sends the performance report, which therefore still carries the id of the session
    // that is ending.
    game.Pause();
    game.Skip(300);
    game.Resume();
    const JsonValue report = Collected("renderingPerformance").at(0);
    EXPECT_NEAR(report["averageFps"].AsFloat(), 30, 1);

    // Sent just to read the current session id from it. After 300 seconds away it has to differ
    // from the one in the report.
    ZarvoAnalyticsEvent(AnalyticsEventName::transaction, &Player()).Send();
    EXPECT_NE(Collected("transaction").at(0)["sessionID"], report["sessionID"]);
}

TEST_F(ReportingJourney, MilestonesAndTheCampaignReachTheirServices) {
    EnterWorld();
    auto& attribution = PerRun<DesktopAttributionSdk>();
    // Without purchase details the event is still tracked, but it has no revenue.
    AttributionManager::Instance()->LogPurchaseEvent(AttributionEventToken::IAP_Purchase(), nullptr, {});
    EXPECT_FALSE(attribution.tracked.at(0).revenue);

    attribution.Attribute({.network = "Posters"});
    // Two attributions in a row end in one event, and that event names the later network.
    attribution.Attribute({.network = "Radio"});
    ASSERT_THAT(Collected("adjustAttribution"), SizeIs(1));
    EXPECT_EQ(Collected("adjustAttribution")[0]["acquisitionChannel"].AsString(), "Radio");

    // Level 7 stands alone, padded to three digits, while 110 falls into a range of ten that it
    // closes itself: 101 to 110.
    EXPECT_EQ(LevelAnalyticsStateManager::GetLevelState(7), "Level 007");
    EXPECT_EQ(LevelAnalyticsStateManager::GetLevelState(110), "Level 101_110");
}

TEST_F(ReportingJourney, AVisitIsTimedUntilTheOtherWorldIsUp) {
    EnterWorld();
    // No such player exists, so the game answers with a message and loads again. The timing begun
    // for this visit must be dropped and not end in an event.
    UserManager::Instance()->ReloadGameForPlayer("nobody", VisitFriendSource::Chat);
    game.Tap("OK");
    ReloadIntoWorld();
    EXPECT_THAT(Collected("visitPlayer"), IsEmpty()) << "a visit that came to nothing";

    UserManager::Instance()->ReloadGameForNpc(VisitFriendSource::Friend_Bar);
    // The home world is still up right after the call, so waiting for a world alone could be over
    // too early; first the game has to be on the visit.
    game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "the visit");
    WaitForWorld();
    // The way home is a reload as well, yet it must not add a second visit to the list.
    UserManager::Instance()->ReloadGameForLocalPlayer();
    WaitForWorld();

    const std::vector<JsonValue> visits = Collected("visitPlayer");
    ASSERT_THAT(visits, SizeIs(1));
    EXPECT_THAT(visits[0]["friendID"].AsString(), StartsWith("NPC "));
    EXPECT_GT(visits[0]["loadTime"].AsDouble(), 0);
    EXPECT_EQ(visits[0]["visitSource"].AsString(), "Friend_Bar");
    // Every player knows Marigold from the start, at the bond's first status.
    EXPECT_EQ(visits[0]["relationshipStatus"].AsString(), "RelationshipStrangers");
    EXPECT_TRUE(visits[0]["bookmarkedFriend"].AsBool());
}

TEST_F(ReportingJourney, ValuesFallIntoBucketsAndDishesIntoTheirIngredients) {
    using AnalyticEventHelper::GetValueBucketRange;
    // With a width of 5, the value 5 still belongs to 1-5 and 7 to 6-10, while zero has a label of
    // its own, 0-5. The last call allows 4 buckets, which end at 20, so 21 becomes "21+".
    EXPECT_THAT((std::vector{GetValueBucketRange(0, 5), GetValueBucketRange(5, 5), GetValueBucketRange(7, 5),
                             GetValueBucketRange(21, 5, 4)}),
                ElementsAre("0-5", "1-5", "6-10", "21+"));

    EnterWorld();
    const auto ingredient = [](int id) { return DescriptionDatabase::FindDescription<IngredientItemDescription>(id); };
    std::vector<const IngredientItemDescription*> sources;
    AnalyticsEventUtils::AppendSourceIngredients(sources, *ingredient(kPancakes));
    // The dish itself is in the list beside its ingredients. The order is free, but a duplicate or
    // an extra entry would fail.
    EXPECT_THAT(sources, UnorderedElementsAre(ingredient(kPancakes), ingredient(kFun), ingredient(kFlour)));
}

}  // namespace
