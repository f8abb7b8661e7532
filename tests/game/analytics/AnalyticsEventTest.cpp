#include "engine/base/DataError.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/AnalyticsEventsDescription.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/items/costs/CoinCostDescription.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "tests/support/PlayerFixture.h"

namespace {

using AnalyticsEvents = PlayerFixture;

TEST_F(AnalyticsEvents, ReportTheBalanceBeforeAndWhatWasSpentAndEarned) {
    GameData::Load(R"(<currency id="9001" name="Statue"/><currency id="9002"/>)");
    player.SetCoins(100);
    ZarvoAnalyticsEvent event(AnalyticsEventName::orderCompleted, &player);
    CoinCostDescription(15).DeductFromPlayer(player, 2, &event);
    Loots({Make<LootExpReward>(5), Make<LootItemReward>(Kind(145002), 3), Make<LootItemReward>(Kind(9001), 1),
           Make<LootItemReward>(Kind(9002), 1)})
        .AddToPlayer(player, &event);

    const JsonValue sent = event.ConvertParams();
    EXPECT_EQ(sent["balanceCoins"].AsInt(), 100);
    EXPECT_EQ(sent["spentCoins"].AsInt(), 30);
    EXPECT_EQ(sent["productsSpent"]["virtualCurrencies"].Size(), 1);
    EXPECT_EQ(sent["reward"], JsonValue::Parse(R"({"rewardName":"orderCompleted","rewardProducts":{
        "virtualCurrencies":[
          {"virtualCurrency":{"virtualCurrencyName":"XP","virtualCurrencyType":"EARNED","virtualCurrencyAmount":5}},
          {"virtualCurrency":
            {"virtualCurrencyName":"VoucherGold","virtualCurrencyType":"EARNED","virtualCurrencyAmount":3}}],
        "items":[{"item":{"itemName":"Statue","itemType":"Other","itemAmount":1}}]}})"));
}

TEST_F(AnalyticsEvents, AGemSpendAlwaysCarriesItsFields) {
    JsonValue sent = GemSpendAnalyticsEvent(nullptr, GemSpendGameAction::BuyDecorItem, GemSpendType::Item,
                                            GemSpendGameFeature::Guild)
                         .ConvertParams();
    EXPECT_TRUE(sent.Remove("clientVersion"));
    EXPECT_EQ(sent, JsonValue::Parse(R"({"spentEarnedGems":0,"spentPurchasedGems":0,"productsSpent":{},
        "productsReceived":{},"gameAction":"BuyDecorItem","spendType":"Item","spendGameFeature":"Guild"})"));
}

TEST_F(AnalyticsEvents, TheGameDataCanSwitchOneOff) {
    const ZarvoAnalyticsEvent event(AnalyticsEventName::orderCompleted, &player);
    GameData::Load(R"(<analyticsEvents id="149101">
        <analyticsEvent name="ORDERCOMPLETED"><requirements><falseRequirement/></requirements></analyticsEvent>
        </analyticsEvents>)");
    EXPECT_FALSE(event.CanSendEvent());
    EXPECT_TRUE(ZarvoAnalyticsEvent(AnalyticsEventName::options, nullptr).CanSendEvent());
    DescriptionDatabase::RemoveDescription(149101);
    EXPECT_TRUE(event.CanSendEvent());
    EXPECT_THROW(GameData::Parse<AnalyticsEventsDescription>(R"(<e><analyticsEvent name="nope"/></e>)"), DataError);
}

TEST(AnalyticsProducts, PricesBecomeExactMinorUnits) {
    const std::tuple<const char*, double, int> cases[] = {
        {"USD", 4.99, 499}, {"EUR", 0.29, 29},  {"EUR", 1.999, 199},
        {"JPY", 120, 120},  {"KWD", 1.5, 1500}, {"???", 5, 0},
    };
    for (const auto& [code, price, minorUnits] : cases) {
        EXPECT_EQ(AnalyticsProduct::ConvertCurrency(code, price), minorUnits) << code << " " << price;
    }
    EXPECT_THROW(AnalyticsProduct().AddItem("", "Other", 1), std::invalid_argument);
}

TEST(AnalyticsBreadcrumbs, LeaveOutNullsAndALoneName) {
    EXPECT_EQ(AnalyticsEventUtils::FormatValidationLogAction("Skip", {"uid", 17, "loot", nullptr, "name", "Ada", "x"}),
              "Skip uid: 17 name: Ada ");
    EXPECT_EQ(AnalyticsEventUtils::FormatValidationLogAction(
                  "Set", {"value", true, "ids", JsonValue::Array({1, 2}), "none", JsonValue::Array({})}),
              "Set value: True ids: 1,2 none:  ");
}

TEST(AnalyticsFigures, TimesGoToTwoDecimalsWithHalvesToEven) {
    EXPECT_DOUBLE_EQ(AnalyticsEventUtils::HoursToTwoDecimals(5400), 1.5);
    EXPECT_DOUBLE_EQ(AnalyticsEventUtils::HoursToTwoDecimals(18), 0);
    EXPECT_DOUBLE_EQ(AnalyticsEventUtils::HoursToTwoDecimals(54), 0.02);
    EXPECT_DOUBLE_EQ(AnalyticsEventUtils::MinutesToTwoDecimals(100), 1.67);
    EXPECT_DOUBLE_EQ(AnalyticsEventUtils::ToTwoDecimals(-0.125), -0.12);
}

}  // namespace
