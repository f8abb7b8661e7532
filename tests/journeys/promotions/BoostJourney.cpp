/*
 * Drives the avatar's boost through its whole round: cooling down, ready, choosing a target under
 * an arrow, and cooling down again. The boost's time is kept by the agent on the avatar and by the
 * player's item, while the boost mode exists only as long as a target is being chosen. Tests bring
 * the boost to readiness by skipping the clock, give it a target, tap the avatar and then either
 * pick the target or cancel. Two kinds are tried, one that finishes a dish and one that digs coins
 * out of decorations.
 */
#include <algorithm>

#include "engine/input/Input.h"
#include "game/actors/GameActor.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/promotions/boosts/BoostAgent.h"
#include "game/promotions/boosts/BoostItem.h"
#include "game/promotions/boosts/BoostMode.h"
#include "game/promotions/boosts/BoostTargets.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::Not;

namespace {

constexpr int kSousChef = 140420;
constexpr int kGriddle = 200001;
constexpr double kCooldownSeconds = 4 * 60 * 60;

/// Pancakes that take long enough for the arrow to stay up while the player looks.
constexpr const char* kSlowPancakes = R"(
  <product id="62001" name="Pancakes" actionVerb="VerbFlip">
    <level id="1" cookTime="PT5M" foodTruckCoin="10" foodTruckExp="2">
      <cookLoot><entry><item itemId="42001"/></entry><entry><exp min="1"/></entry></cookLoot>
      <orderTypeReward servingCoin="10" servingExp="3"/>
    </level>
  </product>)";

class BoostJourney : public Journey {
protected:
    // The base sets up first, then the slow pancakes replace the usual ones for every test of this
    // class. A batch takes 300 seconds, so it is still cooking when the avatar is tapped.
    void SetUp() override {
        Journey::SetUp();
        ChangeGameData(kSlowPancakes);
    }

    static BoostItem* Item() { return As<BoostItem>(Player().FindItem(kSousChef)); }
    static GameActor& Avatar() { return *PlayerAvatarManager::Instance()->GetPlayerGameActor(); }
    // Fetched from the avatar at each call, since a visit to a friend or a restart leaves a
    // different agent in place. Don't hold the reference across either.
    static BoostAgentBehaviour& Agent() { return *Avatar().Object()->Get<BoostAgentBehaviour>(); }
    static Building& Griddle() { return *BuildingManager::Instance()->GetBuildingWithId(kGriddle); }
    static Item::FoodBuildingComponent& Kitchen() {
        return *Griddle().baseItem->FindComponent<Item::FoodBuildingComponent>();
    }
    // Null whenever the ground is not in boost mode, so the tests wait for null to learn that a
    // choice is over.
    static BoostMode* Mode() { return GameGround::Instance()->GetGameMode<BoostMode>(); }

    /// The avatar hunts for treasure instead, at two decorations, and is ready to.
    void EnterWorldWithTheTreasureHunterReady() {
        // Has to come before the world is entered, so that the avatar is made with this boost. The
        // loot is certain and worth 40 coins, and two decorations are offered, which is what the
        // tests count on.
        ChangeGameData(R"(
          <playerAvatar id="3001" thoughtSlotsId="74001" name="PlayerAvatar" actorId="1001" minFirstNameLength="2"
                        maxNameLength="14"><boost type="TREASURE_HUNTER"/></playerAvatar>
          <boost id="140422" name="BoostTreasureHunter" type="TREASURE_HUNTER" cooldown="600" icon="🧭"
                 randomTargets="2">
            <l10n noTargets="BoostTreasureHunterNoTargets"/>
            <target category="Outdoor" subcategory="Any"><loot><entry chance="100"><coin min="40"/></entry></loot></target>
          </boost>)");
        EnterWorld({.level = 5, .coins = 500});
        EXPECT_FALSE(game.Shows("BoostBadge/Bubble"));
        // One second past the cooldown of 600. The bubble is checked before and after, so that it
        // is known to come from the wait.
        game.Skip(601);
        game.Wait(1);
        ASSERT_TRUE(game.Shows("BoostBadge/Bubble"));
    }

    void CookPancakes() {
        game.Tap("PancakeGriddle");
        game.Tap("Pancakes/Cook");
        game.Tap("FoodBuildingMenu/Close");
        WaitUntilAtRest();
    }

    /// The avatar is called out into the open first, where no building stands in front of it.
    void TapAvatar() {
        GameActor& avatar = Avatar();
        // What the avatar is doing is stopped before it is moved; otherwise it could walk off from
        // the cell before the tap arrives.
        avatar.RemoveAllActivities();
        avatar.ForceRemoveAllActions();
        avatar.SetGridPosition(OpenCell());
        game.Wait(0.2);
        game.Tap(avatar.ActorContent());
    }

    /// A free cell with nothing built within three cells of it, nearest the middle of the town.
    static GridPosition OpenCell() {
        constexpr int kClearance = 3;
        // Looks through growing squares around cell (10, 6): distance 0 is that cell, distance 1
        // covers x from 9 to 11 and y from 5 to 7, and so on up to 19. Inner cells are looked at
        // again each time, which does no harm as they have already failed. The first open cell
        // ends the search.
        for (int distance = 0; distance < 20; ++distance) {
            for (int x = 10 - distance; x <= 10 + distance; ++x) {
                for (int y = 6 - distance; y <= 6 + distance; ++y) {
                    if (IsOpen({x, y}, kClearance)) {
                        return {x, y};
                    }
                }
            }
        }
        throw std::runtime_error("The town has no open cell");
    }

    static bool IsOpen(GridPosition cell, int clearance) {
        // The cell itself must be free to stand on. The cells around it need only be without a
        // building: a clearance of 3 looks at a square of 7 by 7.
        if (!GameGrid::IsGridPositionWalkableAndUnoccupied(cell)) {
            return false;
        }
        for (int dx = -clearance; dx <= clearance; ++dx) {
            for (int dy = -clearance; dy <= clearance; ++dy) {
                if (GameGrid::GetBuildingAtGridPosition({cell.x + dx, cell.y + dy})) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(BoostJourney, TheSousChefFinishesADishAndThenCoolsDownThroughARestart) {
    EnterWorld({.level = 5, .coins = 500});
    ASSERT_NE(Item(), nullptr);
    // A new player's boost does not start out ready but with a full cooldown ahead. The 5 seconds
    // allow for the time taken to enter the world.
    EXPECT_NEAR((Item()->readyAt - NowUtc()).TotalSeconds(), kCooldownSeconds, 5);
    EXPECT_FALSE(game.Shows("BoostBadge/Bubble"));

    // The clock is moved before the cooking starts. The other way round, four hours would finish a
    // dish of five minutes and leave the boost without a target.
    game.Skip(kCooldownSeconds + 1);
    CookPancakes();
    ASSERT_TRUE((Kitchen().ActiveProduct() != nullptr));
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("BoostBadge/Bubble"));
    KeepShot("promo-boost-ready");

    TapAvatar();
    ASSERT_NE(Mode(), nullptr);
    // While the boost is ready, a tap on the avatar opens the boost mode in place of the thoughts.
    EXPECT_FALSE(game.Shows("ThoughtsMenu"));
    ASSERT_NE(Mode()->FindArrow(&Griddle()), nullptr);
    EXPECT_TRUE(game.Shows("BoostCancel/Content/Cancel"));
    game.Wait(0.5);
    KeepShot("promo-boost-mode");

    game.Tap("PancakeGriddle");
    game.WaitUntil([] { return Mode() == nullptr; }, "the boost mode to end", 10);
    WaitUntilAtRest();
    EXPECT_FALSE((Kitchen().ActiveProduct() != nullptr));
    // Hardly any of the dish's five minutes has passed, so it is the boost that completed it.
    EXPECT_THAT(TakeMethods(), Contains("CompleteProduction"));
    const DateTime readyAt = Agent().boost()->TimeReady();
    EXPECT_NEAR((readyAt - NowUtc()).TotalSeconds(), kCooldownSeconds, 30);
    // The agent and the player's item must hold the very same time, because the item is what a new
    // agent can take it from.
    EXPECT_EQ(Item()->readyAt, readyAt);

    TapAvatar();
    game.Wait(0.2);
    EXPECT_TRUE(game.Shows("BoostBadge/Cooldown"));
    KeepShot("promo-boost-cooldown");
    // The cooldown badge is shown for a set time only, and the half second more lets it go.
    game.Wait(BoostAgentBehaviour::DIALOGUE_DURATION + 0.5);
    EXPECT_FALSE(game.Shows("BoostBadge/Cooldown"));

    // The tap went on to the avatar's thoughts.
    ASSERT_TRUE(game.Shows("ThoughtsMenu"));
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    // A visit makes a new agent at home, which keeps the cooldown.
    game.Tap("FriendsButton");
    game.WaitUntil([] { return Menus::friendVisitMenu->FriendsLoaded(); }, "the friend bar");
    game.Tap("FriendVisitMenu/Bar/List/View/Grid/002");
    game.Tap("FriendVisitMenu/Bar/List/View/Grid/002");
    game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "Marigold's world");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("BoostBadge/Bubble"));
    game.Tap("GoHomeButton");
    // Both conditions are needed: the visit must be over and the player's own world entered before
    // the agent is read.
    game.WaitUntil([] { return IsInWorld() && !MainController::IsVisitingFriend(); }, "home");
    WaitUntilAtRest();
    EXPECT_NEAR((Agent().boost()->TimeReady() - readyAt).TotalSeconds(), 0, 0.001);
    TapAvatar();
    game.Wait(0.2);
    EXPECT_TRUE(game.Shows("BoostBadge/Cooldown"));

    RestartIntoWorld();
    // The record keeps milliseconds.
    EXPECT_NEAR((Agent().boost()->TimeReady() - readyAt).TotalSeconds(), 0, 0.001);
    EXPECT_FALSE(game.Shows("BoostBadge/Bubble"));
    TapAvatar();
    game.Wait(0.2);
    EXPECT_TRUE(game.Shows("BoostBadge/Cooldown"));
}

TEST_F(BoostJourney, CancellingTheBoostModeKeepsTheBoostReady) {
    EnterWorld({.level = 5, .coins = 500});
    game.Skip(kCooldownSeconds + 1);
    CookPancakes();
    // Taken before the mode opens and compared exactly afterwards, since a cancelled choice must
    // not start a new cooldown.
    const DateTime readyAt = Agent().boost()->TimeReady();
    TapAvatar();
    ASSERT_NE(Mode(), nullptr);
    game.Tap("BoostCancel/Content/Cancel");
    WaitUntilAtRest();
    EXPECT_EQ(Mode(), nullptr);
    EXPECT_TRUE(Agent().boost()->isReady());
    EXPECT_EQ(Agent().boost()->TimeReady(), readyAt);
    EXPECT_TRUE((Kitchen().ActiveProduct() != nullptr));
    EXPECT_THAT(TakeMethods(), Not(Contains("CompleteProduction")));
    EXPECT_TRUE(game.Shows("BoostBadge/Bubble"));
}

TEST_F(BoostJourney, AKitchenThatIsTakenAwayWhileItCooksIsNoLongerATarget) {
    EnterWorld({.level = 5, .coins = 500});
    game.Skip(kCooldownSeconds + 1);
    CookPancakes();
    ASSERT_EQ(Agent().availableTargets().size(), 1u);
    // The griddle goes while its dish is still cooking, so no finished dish takes it off the
    // agent's list. Its removal alone has to do that.
    Destroy(Griddle().Object());
    game.Wait(0.5);
    EXPECT_TRUE(Agent().availableTargets().empty());

    TapAvatar();
    game.Wait(0.2);
    EXPECT_EQ(Mode(), nullptr);
    EXPECT_TRUE(game.Shows("BoostBadge/NoTargets"));
    // A tap that finds no target costs nothing: the boost stays ready for the next one.
    EXPECT_TRUE(Agent().boost()->isReady());
}

TEST_F(BoostJourney, AKitchenListedTwiceForTheBoostShowsOneArrow) {
    EnterWorld({.level = 5, .coins = 500});
    game.Skip(kCooldownSeconds + 1);
    game.Tap("PancakeGriddle");
    for (int batch = 0; batch < 3; ++batch) {
        game.Tap("Pancakes/Cook");
    }
    game.Tap("FoodBuildingMenu/Close");
    WaitUntilAtRest();
    // The second batch starts while a third still waits, which offers the griddle to the agent once more.
    game.Skip(5 * 60 + 1);
    game.Wait(1);
    // The griddle now stands in the list twice, which is the case this test is about. If it did
    // not, one arrow would prove nothing.
    ASSERT_EQ(Agent().availableTargets().size(), 2u);

    TapAvatar();
    ASSERT_NE(Mode(), nullptr);
    // FindArrow would give an arrow for the griddle whether there is one or two, so the marks are
    // counted by name among the mode's children.
    const std::vector<SceneObject*> marks = Mode()->Object()->Children();
    EXPECT_EQ(std::ranges::count(marks, std::string("perk_arrow"), &SceneObject::Name), 1);
    game.Tap("BoostCancel/Content/Cancel");
    WaitUntilAtRest();
    EXPECT_EQ(Mode(), nullptr);
    EXPECT_TRUE(Agent().boost()->isReady());
}

TEST_F(BoostJourney, TheTreasureHunterDigsUpCoinsAtADecorationAndJournalsNothing) {
    EnterWorldWithTheTreasureHunterReady();
    // Drops what entering the world recorded, so that the empty list at the end speaks for the
    // treasure hunt alone.
    TakeMethods();

    TapAvatar();
    ASSERT_NE(Mode(), nullptr);
    ASSERT_FALSE(Agent().availableTargets().empty());
    Building& decoration = *Agent().availableTargets().front();
    // A decoration cooks nothing, so its arrow stays up.
    game.Wait(2);
    ASSERT_NE(Mode()->FindArrow(&decoration), nullptr);
    EXPECT_TRUE(Mode()->FindArrow(&decoration)->IsActiveSelf());
    game.Tap(decoration.Object());
    game.WaitUntil([] { return Mode() == nullptr; }, "the boost mode to end", 10);
    WaitUntilAtRest();
    EXPECT_EQ(Player().Coins(), 540);
    // Anything still held back in the journal is brought out first; without this an empty list
    // could merely mean that it had not been written yet.
    FlushJournal();
    EXPECT_THAT(TakeMethods(), testing::IsEmpty());
    EXPECT_FALSE(Agent().boost()->isReady());
}

TEST_F(BoostJourney, OneTapOnTwoMarkedBuildingsChoosesOnlyTheFrontOne) {
    EnterWorldWithTheTreasureHunterReady();
    TapAvatar();
    ASSERT_NE(Mode(), nullptr);
    game.Wait(2);
    // A copy, because the targets are looked at again after the mode has ended, when the agent's
    // own list may have changed.
    const std::vector<Ref<Building>> targets = Agent().availableTargets();
    ASSERT_EQ(targets.size(), 2U);
    ASSERT_NE(targets[0].Get(), targets[1].Get());
    // The second decoration is pushed under the first, so that a tap on one goes through both.
    targets[1]->Object()->SetPosition(targets[0]->Object()->Position());
    game.Wait(0.2);
    game.Tap(targets[0]->Object());
    game.WaitUntil([] { return Mode() == nullptr; }, "the boost mode to end", 10);
    WaitUntilAtRest();
    // One decoration pays 40 on top of the 500. Had the tap chosen both, there would be 580.
    EXPECT_EQ(Player().Coins(), 540);
    for (const Ref<Building>& target : targets) {
        // Neither decoration may keep the loot component, the one that was passed over included.
        EXPECT_EQ(target->Object()->Get<BoostTargetLoot>(), nullptr);
    }
}

}  // namespace
