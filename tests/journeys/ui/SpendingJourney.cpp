/*
 * Plays purchases made with cash: skipping a building's works, and buying what an expansion's cost
 * still lacks. TapTheWorks prepares the skip tests up to the open dialog; they then tap Skip and
 * compare the balances, the state of the works and the recorded edits. Game data is changed before
 * the plot is entered, and the confirmation preference is switched off after it.
 */
#include <fmt/core.h>

#include "engine/widgets/Sprite.h"
#include "game/actors/GameActorManager.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/hud/Counters.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/expansions/ExpansionArea.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionManager.h"
#include "tests/support/EditingJourney.h"
#include "tests/support/GameDataFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The expansion test's game data repeats both ids as plain numbers, so they must change together.
constexpr int kPlanks = 49010;
constexpr int kCloverCorner = 15002;
constexpr const char* kSkip = "AppointmentSkipMenu/Skip";
constexpr const char* kConfirmToolTip = "DoubleConfirmToolTip";

class SpendingJourney : public EditingJourney {
protected:
    /// Opens the skip dialog of a building that has an hour of works ahead of it.
    void TapTheWorks(int price, int promoCash, int paidCash) {
        // The price stands at 3600 seconds left, and the build time PT1H is those same 3600
        // seconds, so a freshly placed well costs the price given.
        ChangeGameData(fmt::format(
            R"(<appointmentCost id="370001"><entry timeLeft="3600"><cash amount="{}"/></entry></appointmentCost>
               <buildingItem id="250005" name="WishingWell" prefab="Buildings/Garden/WishingWell" sizeX="2" sizeY="2">
                 <cost><coin amount="100"/></cost>
                 <components>
                   <buildableBuilding id="1" buildTime="PT1H" constructionPrefab="Buildings/Site/Construction2x2"
                                      completePrefab="Buildings/Site/Wrapped2x2"/>
                 </components>
               </buildingItem>)",
            price));
        EnterPlot({}, {.level = 10, .cash = promoCash});
        Prefs::SetValue(PrefName::ConfirmCashSpend, false);
        // Cash is the sum of both kinds: 4 promotional and 20 paid make 24.
        Player().SetPaidCash(paidCash);
        Bring(kWishingWell, {8, 8});
        game.Tap("BuildingEditButtons/OK");
        GameGround::Instance()->StartDefaultPlayingMode();
        game.WaitFor("BuildableBuildingIndicator", 3);
        // Whoever strolls past would take the tap.
        for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
            actor->SetActive(false);
        }
        game.Wait(1.5);
        // Drops what placing the well recorded, so that a test's TakeEdits lists only what
        // follows.
        TakeMethods();
        game.Tap(Find(kWishingWell)->Content());
        game.WaitFor(kSkip, 1);
    }

    // Looks the well up anew at each call, so it also holds after a restart. The well must already
    // be placed.
    static bool AreTheWorksOver() {
        return Player()
            .FindItem(kWishingWell)
            ->FindComponent<Item::BuildableBuildingComponent>()
            ->IsBuildingCompleted(NowUtc());
    }
};

// Of the price of 10, 4 come from promotional cash and 6 from paid, which leaves 20 - 6 = 14. The
// restart shows that the balances and the mark of paid spending are kept.
TEST_F(SpendingJourney, ASkipTakesPromotionalCashFirstAndRemembersThatPaidCashWasSpent) {
    TapTheWorks(10, 4, 20);
    EXPECT_EQ(game.TextOf(kSkip), "10");
    game.Tap(kSkip);
    EXPECT_TRUE(AreTheWorksOver());
    game.Wait(1.5);
    EXPECT_EQ(game.TextOf("Cash"), "14");
    EXPECT_THAT(TakeEdits(), ElementsAre("SkipBuilding"));

    RestartIntoWorld();
    EXPECT_EQ(Player().PromoCash(), 0);
    EXPECT_EQ(Player().PaidCash(), 14);
    EXPECT_TRUE(Player().SpentPaidCash());
    EXPECT_TRUE(AreTheWorksOver());
}

TEST_F(SpendingJourney, ADearSkipCountsDownAndTakesASecondTapInTime) {
    TapTheWorks(20, 100, 0);
    for (int second = 0; second < 2; ++second) {
        const std::string shown = game.TextOf("AppointmentSkipMenu/Time");
        // Slightly over a second, so the time shown must have changed.
        game.Wait(1.05);
        EXPECT_NE(game.TextOf("AppointmentSkipMenu/Time"), shown);
    }

    game.Tap(kSkip);
    EXPECT_TRUE(game.Shows(kConfirmToolTip));
    game.Wait(3.6);
    EXPECT_FALSE(game.Shows(kConfirmToolTip));
    // The tooltip has gone, so this counts as a first tap again and takes nothing. The next one, 3
    // seconds later, is still in time and pays.
    game.Tap(kSkip);
    EXPECT_EQ(Player().Cash(), 100) << "the first tap has lapsed";
    EXPECT_FALSE(AreTheWorksOver());

    game.Wait(3);
    game.Tap(kSkip);
    EXPECT_TRUE(AreTheWorksOver());
    game.Wait(0.4);
    // The counter runs down from 100 to 80, so partway it lies strictly between them.
    EXPECT_THAT(CashLabel::Instance()->DisplayValue(), testing::AllOf(testing::Gt(80), testing::Lt(100)));
    game.Wait(1);
    EXPECT_EQ(game.TextOf("Cash"), "80");
    EXPECT_THAT(TakeEdits(), ElementsAre("SkipBuilding"));
}

class ShortOfCashJourney : public SpendingJourney, public testing::WithParamInterface<int> {};

TEST_P(ShortOfCashJourney, TheFirstTapOffersMoreAndJournalsNothing) {
    TapTheWorks(GetParam(), 4, 5);
    game.Tap(kSkip);
    game.WaitFor("NotEnoughCashMenu", 1);
    EXPECT_FALSE(game.Shows(kConfirmToolTip));
    EXPECT_FALSE(AreTheWorksOver());
    EXPECT_EQ(Player().Cash(), 9);
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

// The player has 4 + 5 = 9, short of both prices. At 20, which would otherwise ask for a second
// tap, the lack of cash must come first, without the tooltip.
INSTANTIATE_TEST_SUITE_P(BelowAndAtTheDoubleTapPrice, ShortOfCashJourney, testing::Values(10, 20));

TEST_F(SpendingJourney, WhatAnExpansionLacksIsBoughtFromItsCostEntry) {
    ChangeGameData(R"(
        <expansion id="15002" name="CloverCorner" description="CloverCornerText" x="18" y="0" width="12" height="8">
          <cost><coin amount="300"/><item itemId="49010" amount="3"/></cost>
        </expansion>)");
    // The cost is three planks and one is in stock, so two are missing; the 500 coins cover the
    // 300.
    EnterPlot({}, {.coins = 500, .cash = 100, .items = {{kPlanks, 1}}});
    Prefs::SetValue(PrefName::ConfirmCashSpend, false);
    const Vec3 sign = ExpansionManager::Instance()
                          ->FindExpansionArea(*GameData::Find<ExpansionDescription>(kCloverCorner))
                          ->Object()
                          ->Position();
    GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(sign.x, sign.z, {}, {}, {}, 0);
    game.Step(2);
    game.Tap(Target::InWorld(sign + Axis::kUp));
    game.Wait(0.5);
    // The planks come last in the cost, hence the last entry. Both references are used again after
    // the planks are bought, so the menu must update these objects in place, not rebuild them.
    SceneObject& entry = *game.Object("ExpansionMenu/Costs").Children().back();
    SceneObject& buyLand = *game.Object("ExpansionMenu").FindChild("Buy");
    EXPECT_FALSE(entry.FindChild("Tick")->IsActiveSelf());
    EXPECT_FALSE(game.CanTap(&buyLand));

    game.Tap(entry.FindChild("Buy"));
    EXPECT_TRUE(entry.FindChild("Tick")->IsActiveSelf());
    EXPECT_THAT(buyLand.Get<Sprite>()->SpriteName(), HasSubstr("green"));
    EXPECT_EQ(Player().GetItemCount(kPlanks), 3);
    game.Tap(&buyLand);
    game.Tap(&buyLand);
    // The land uses up all three planks, and the planks' purchase must be recorded before the
    // land's.
    EXPECT_EQ(Player().GetItemCount(kPlanks), 0);
    EXPECT_THAT(TakeEdits(), ElementsAre("PurchaseStackableItems", "PurchaseExpansion"));
}

}  // namespace
