/*
 * Checks how the answers of the experiment service change the game data, the reports and what a
 * player sees. The journeys set variants in the backend with Run, enter or reload the world so
 * that the service is asked again, and read the description in force or the shop's price. Failing
 * answers and restarts show that the last good answer is kept between runs. The closing test needs
 * no world and checks the stored bucket number.
 */
#include "app/LocalBackend.h"
#include "backend/services/Experiments.h"
#include "engine/base/Preferences.h"
#include "game/analytics/experiments/ExperimentManager.h"
#include "game/analytics/experiments/QuillmarchAbTestPlatform.h"
#include "game/analytics/experiments/TestBucket.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/market/shop/ShopMenu.h"
#include "game/server/records/SegmentNodes.h"
#include "tests/support/Journey.h"

namespace {

// The request that asks for the player's variants: looked up on the wire, and made to fail through
// the switches.
constexpr const char* kQuestion = "SelectSegments";

/// Two experiments that both replace one description.
class ExperimentsJourney : public Journey {
protected:
    // Variant a of the first experiment also carries an element of an unknown kind, which must not
    // keep its hint from being replaced. Running cookingHint with no variants takes it out of the
    // answers, so the segments counted below come from the experiments defined here.
    ExperimentsJourney() {
        ChangeGameData(R"(
            <hint id="8999" name="base"/>
            <experiment id="9101" name="first">
              <variant id="9102" name="a"><hint id="8999" name="first a"/><unknown id="1"/></variant>
              <variant id="9103" name="b"><hint id="8999" name="first b"/></variant>
            </experiment>
            <experiment id="9104" name="second">
              <variant id="9105" name="a"><hint id="8999" name="second a"/></variant>
            </experiment>)");
        Run("cookingHint", {});
    }

    // Changes the backend's store alone; the game learns of it when it next asks, so a test has to
    // enter, reload or restart afterwards.
    void Run(std::string_view experiment, const std::vector<std::string>& variants) {
        GetBackend().server.WithStore(
            [&](Backend::Store& store) { Backend::RunExperiment(store, experiment, variants); });
    }

    static ExperimentManager& Manager() { return *MainController::Instance()->GetExperimentManager(); }
    static std::string InForce() { return DescriptionDatabase::FindDescription(8999)->Name(); }
};

TEST_F(ExperimentsJourney, VariantsReplaceTheGameDataAndGiveWayWhenTheAnswerChanges) {
    Run("first", {"a"});
    Run("second", {"a"});
    EnterWorld();
    // Both variants replace hint 8999, and the one of the later experiment wins.
    EXPECT_EQ(InForce(), "second a");
    // The segments travel as a JSON string inside the JSON request, hence the second parse.
    const JsonValue segments =
        JsonValue::Parse(game.Wire("GetOrCreateItems").at(0).RequestJson()["segments"].AsString())["segments"];
    ASSERT_EQ(segments.Size(), 2);
    EXPECT_EQ(segments[0]["variantId"].AsInt(), 9102);
    EXPECT_EQ(segments[1]["experimentId"].AsInt(), 9104);

    // The game data has no variant of this name: it counts as active, replaces nothing and is
    // reported as control.
    Run("first", {"retired"});
    Run("second", {});
    ReloadIntoWorld();
    EXPECT_EQ(InForce(), "base");
    EXPECT_TRUE(Manager().IsVariantActive("first", "retired"));
    EXPECT_EQ(Manager().AbTestParams().ToString(), R"([{"name":"first","variant":"control"}])");
    EXPECT_TRUE(Manager().GetSegmentsNode()->segments.empty());
}

TEST_F(ExperimentsJourney, APlayerKeepsHisVariantWhenOthersAreAdded) {
    Run("first", {"b"});
    EnterWorld();
    for (const std::vector<std::string>& variants : {std::vector<std::string>{"a", "b"}, {"b", "a"}}) {
        Run("first", variants);
        RestartIntoWorld();
        EXPECT_EQ(InForce(), "first b");
    }
    EXPECT_TRUE(game.Wire(kQuestion).front().RequestJson()["isNew"].AsBool());
    EXPECT_FALSE(game.Wire(kQuestion).back().RequestJson()["isNew"].AsBool(true));
}

TEST_F(ExperimentsJourney, AFailingServiceLeavesItsLastAnswerInForce) {
    Run("first", {"a"});
    GetBackend().switches.CutOff(kQuestion, 1);
    EnterWorld();
    EXPECT_EQ(InForce(), "base");
    ReloadIntoWorld();
    EXPECT_EQ(InForce(), "first a");

    // From here the backend would answer b, so "first a" can come only from the kept answer. Each
    // reload meets one of the four bad answers: an error status, a body that is not JSON, an error
    // with an empty list, and segments given as an object instead of a list.
    Run("first", {"b"});
    Backend::Switches& switches = GetBackend().switches;
    switches.GiveStatus(kQuestion, 500);
    switches.GiveBody(kQuestion, "<html>");
    switches.GiveBody(kQuestion, R"({"error":"Busy","segments":[]})");
    switches.GiveBody(kQuestion, R"({"segments":{"experiment":"first","variant":"b"}})");
    for (int failure = 0; failure < 4; ++failure) {
        ReloadIntoWorld();
        EXPECT_EQ(InForce(), "first a") << failure;
    }

    game.Restart();
    GetBackend().switches.LoseAnswer(kQuestion);
    WaitForWorld();
    EXPECT_EQ(InForce(), "first a");

    // The stored answer breaks off in mid-object and cannot be parsed, so with the service cut off
    // as well the game falls back to its base data.
    Preferences::SetString(QuillmarchAbTestPlatform::kCachePreference, R"({"first":)");
    game.Restart();
    GetBackend().switches.CutOff(kQuestion);
    WaitForWorld();
    EXPECT_EQ(InForce(), "base");
}

TEST_F(ExperimentsJourney, AVariantPriceIsShownAndEveryReportNamesIt) {
    ChangeGameData(R"(
        <buildingItem id="259001" name="TestGnome" prefab="Buildings/Garden/ParkBench" sizeX="1" sizeY="1"
                      category="Outdoor" subcategory="Decorations" itemType="Limited" shopOrder="9999">
          <cost><coin amount="40"/></cost>
        </buildingItem>
        <experiment id="9106" name="gnomePrice">
          <variant id="9107" name="dear">
            <buildingItem id="259001" name="TestGnome" prefab="Buildings/Garden/ParkBench" sizeX="1" sizeY="1"
                          category="Outdoor" subcategory="Decorations" itemType="Limited" shopOrder="9999">
              <cost><coin amount="75"/></cost>
            </buildingItem>
          </variant>
        </experiment>)");
    const auto price = [&] {
        Menus::shopMenu->ShowShopItem(259001);
        game.Wait(1.5);
        return game.TextOf("TestGnome/Price");
    };
    Run("gnomePrice", {"dear"});
    EnterWorld();
    EXPECT_EQ(price(), "75");
    const std::string segments = game.Wire("GetOrCreateItems").back().RequestJson()["segments"].AsString();
    EXPECT_THAT(segments, testing::HasSubstr(R"("variantId":9107)"));
    EXPECT_EQ(game.Wire("qb-bouncer").back().RequestJson()["abTest"].ToString(),
              R"([{"name":"gnomePrice","variant":"dear"}])");

    game.Restart();
    GetBackend().switches.CutOff(kQuestion);
    WaitForWorld();
    EXPECT_EQ(price(), "75");

    // Lets the question through again. The game data has no variant named control, so the base
    // price of 40 returns, yet the report still names the experiment.
    GetBackend().switches.Clear();
    Run("gnomePrice", {"control"});
    ReloadIntoWorld();
    EXPECT_EQ(price(), "40");
    EXPECT_EQ(game.Wire("qb-bouncer").back().RequestJson()["abTest"].ToString(),
              R"([{"name":"gnomePrice","variant":"control"}])");
}

TEST(TestBucket, IsDrawnOnceAndKept) {
    // 0 is a bucket like the others and must be kept, while -5 below lies outside 0 to 999 and has
    // to give way to a draw that then stays.
    Prefs::SetValue(PrefName::TestBucket, 0);
    EXPECT_EQ(TestBucket::GetBucketNumber(), 0);

    Prefs::SetValue(PrefName::TestBucket, -5);
    const int bucket = TestBucket::GetBucketNumber();
    EXPECT_THAT(bucket, testing::AllOf(testing::Ge(0), testing::Lt(1000)));
    EXPECT_EQ(TestBucket::GetBucketNumber(), bucket);
}

}  // namespace
