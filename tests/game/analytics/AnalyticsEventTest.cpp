/*
 * Checks what analytics events contain before they are sent, and the helpers that format their
 * values. Costs and rewards are handed the event while they change the player, so it collects what
 * was spent and earned along the way, and ConvertParams turns that into JSON. Game data can hold
 * back single events through requirements. The rest covers prices, breadcrumb texts, rounded times
 * and what can be drawn from a linked Facebook profile, where absent or malformed fields must give
 * nothing or zero.
 */
#include "engine/base/DataError.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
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
    // The second currency has no name on purpose: it cannot be reported, and the expected rewards
    // leave it out.
    GameData::Load(R"(<currency id="9001" name="Statue"/><currency id="9002"/>)");
    player.SetCoins(100);
    // The event is made before anything is deducted, so it reports the balance of 100 and not the
    // 70 that remain after the cost.
    ZarvoAnalyticsEvent event(AnalyticsEventName::orderCompleted, &player);
    // A cost of 15 taken twice gives the 30 expected as spent coins.
    CoinCostDescription(15).DeductFromPlayer(player, 2, &event);
    Loots({Make<LootExpReward>(5), Make<LootItemReward>(Kind(145002), 3), Make<LootItemReward>(Kind(9001), 1),
           Make<LootItemReward>(Kind(9002), 1)})
        .AddToPlayer(player, &event);

    const JsonValue sent = event.ConvertParams();
    EXPECT_EQ(sent["balanceCoins"].AsInt(), 100);
    EXPECT_EQ(sent["spentCoins"].AsInt(), 30);
    EXPECT_EQ(sent["productsSpent"]["virtualCurrencies"].Size(), 1);
    // Experience and vouchers are listed as virtual currencies, while the named currency counts as
    // an item of type Other.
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
    // Remove also confirms that the field was there. With the version gone, the rest can be
    // compared as a whole, including zero amounts and empty product lists, which are sent all the
    // same.
    EXPECT_TRUE(sent.Remove("clientVersion"));
    EXPECT_EQ(sent, JsonValue::Parse(R"({"spentEarnedGems":0,"spentPurchasedGems":0,"productsSpent":{},
        "productsReceived":{},"gameAction":"BuyDecorItem","spendType":"Item","spendGameFeature":"Guild"})"));
}

TEST_F(AnalyticsEvents, TheGameDataCanSwitchOneOff) {
    // Made before the data is loaded, which shows that the requirements are looked up when
    // CanSendEvent is called and not when the event is built.
    const ZarvoAnalyticsEvent event(AnalyticsEventName::orderCompleted, &player);
    // The name is written in capitals here and still matches orderCompleted.
    GameData::Load(R"(<analyticsEvents id="149101">
        <analyticsEvent name="ORDERCOMPLETED"><requirements><falseRequirement/></requirements></analyticsEvent>
        </analyticsEvents>)");
    EXPECT_FALSE(event.CanSendEvent());
    // An event that the data does not mention may be sent.
    EXPECT_TRUE(ZarvoAnalyticsEvent(AnalyticsEventName::options, nullptr).CanSendEvent());
    DescriptionDatabase::RemoveDescription(149101);
    EXPECT_TRUE(event.CanSendEvent());
    // A name that matches no event is refused while parsing, so a typing mistake in the data
    // cannot go unnoticed.
    EXPECT_THROW(GameData::Parse<AnalyticsEventsDescription>(R"(<e><analyticsEvent name="nope"/></e>)"), DataError);
}

TEST(AnalyticsProducts, PricesBecomeExactMinorUnits) {
    // The currency sets the number of decimals: two for USD and EUR, none for JPY, three for KWD,
    // and an unknown code gives 0. As a double, 0.29 x 100 falls just short of 29, so plain
    // truncation would give 28. Yet 1.999 must give 199, so digits beyond the minor unit are cut
    // and not rounded up.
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
    // Values follow their names in pairs. The null takes its name, loot, out with it, and the x at
    // the end has no value and is dropped.
    EXPECT_EQ(AnalyticsEventUtils::FormatValidationLogAction("Skip", {"uid", 17, "loot", nullptr, "name", "Ada", "x"}),
              "Skip uid: 17 name: Ada ");
    // An empty list is not a null: its name stays, followed by an empty text, hence the two spaces
    // at the end.
    EXPECT_EQ(AnalyticsEventUtils::FormatValidationLogAction(
                  "Set", {"value", true, "ids", JsonValue::Array({1, 2}), "none", JsonValue::Array({})}),
              "Set value: True ids: 1,2 none:  ");
}

TEST(AnalyticsFigures, TimesGoToTwoDecimalsWithHalvesToEven) {
    EXPECT_DOUBLE_EQ(AnalyticsEventUtils::HoursToTwoDecimals(5400), 1.5);
    // 18 seconds are 0.005 hours, halfway between 0 and 0.01, and go to the even 0. The 54 seconds
    // below are 0.015 hours and go up to 0.02 for the same reason.
    EXPECT_DOUBLE_EQ(AnalyticsEventUtils::HoursToTwoDecimals(18), 0);
    EXPECT_DOUBLE_EQ(AnalyticsEventUtils::HoursToTwoDecimals(54), 0.02);
    EXPECT_DOUBLE_EQ(AnalyticsEventUtils::MinutesToTwoDecimals(100), 1.67);
    EXPECT_DOUBLE_EQ(AnalyticsEventUtils::ToTwoDecimals(-0.125), -0.12);
}

}  // namespace

TEST(AnalyticsDemographics, TheBirthdayGivesAnAgeOnlyWhenItIsADate) {
    // A fixed moment, so that the ages do not depend on the day the test runs.
    const DateTime now = DateTime(2026, 6, 15, 12);
    struct Case {
        const char* birthday;
        std::optional<std::string> dateOfBirth;
        int age;
    };
    // The text is only brought into three parts, with zeros for what is absent, and may name an
    // impossible day. The age is stricter: it is 0 unless the date exists, though a year alone is
    // enough, as 2026 - 1990 = 36. Someone born on 12/01/1990 has not had this year's birthday by
    // June and is still 35.
    const Case cases[] = {
        {"06/15/2000", "06/15/2000", 26},  // today
        {"06/16/2000", "06/16/2000", 25},  // tomorrow
        {"12/01/1990", "12/01/1990", 35}, {"1990", "00/00/1990", 36},   {"06/15", "06/15/0000", 0},
        {"13/01/2000", "13/01/2000", 0},  // no such month
        {"02/32/2000", "02/32/2000", 0},  // nor day
        {"ab/cd/2000", "ab/cd/2000", 0},  {"1/2/3/4", std::nullopt, 0}, {"", std::nullopt, 0},
    };
    for (const Case& example : cases) {
        FacebookUserNode user;
        user.birthday = example.birthday;
        EXPECT_EQ(AnalyticsEventUtils::GetFacebookUserBirthday(&user), example.dateOfBirth) << example.birthday;
        EXPECT_EQ(AnalyticsEventUtils::GetFacebookUserAge(&user, now), example.age) << example.birthday;
    }
    EXPECT_EQ(AnalyticsEventUtils::GetFacebookUserAge(nullptr, now), 0);
}

TEST(AnalyticsDemographics, TheEventTakesWhatIsKnownAndTheRangeItsBounds) {
    FacebookUserNode user;
    user.gender = "female";
    user.birthday = "05/04";
    user.age_range = Make<FacebookAgeRangeNode>();
    user.age_range->min = 21;
    // With no upper bound the range is open and gets a plus sign.
    EXPECT_EQ(AnalyticsEventUtils::GetFacebookAgeRange(&user), "21+");
    user.age_range->max = 30;
    EXPECT_EQ(AnalyticsEventUtils::GetFacebookAgeRange(&user), "21-30");
    EXPECT_EQ(AnalyticsEventUtils::GetFacebookAgeRange(nullptr), std::nullopt);

    ZarvoAnalyticsEvent event(AnalyticsEventName::gameAccountLinked, nullptr);
    AnalyticsEventUtils::AddFacebookUserDemographicParams(event, &user, DateTime(2026, 6, 15, 12));
    const JsonValue sent = event.ConvertParams();
    EXPECT_EQ(sent["gender"], "female");
    EXPECT_EQ(sent["userDOB"], "05/04/0000");
    // The age is left out altogether here and not sent as 0, which would look like a real figure.
    EXPECT_FALSE(sent.Has("userAge")) << "a birthday without a year gives no age";
}
