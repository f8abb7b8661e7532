/*
 * Plays the buildings that are stocked, work for a while and then pay, through the running game.
 * The tests in the first group stock an arcade in a furnished world, collect from it, get a
 * friend's help and upgrade it. The second group starts from a prepared arcade on a bare plot and
 * follows the upgrade's menu and the placing of a larger level. The third opens a cat café and
 * watches the avatar and the cats. Taps mean different things while a building is idle, busy or
 * ready, so the order of taps and skipped time matters throughout.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/LocalBackend.h"
#include "backend/store/Player.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ProgressBar.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/ProductionNodes.h"
#include "game/ui/menus/Menus.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/EditingJourney.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/Journey.h"
#include "tests/support/TownJourney.h"
#include "tools/drive/PreparedPlayer.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

// Each level is an item with an id of its own. An upgrade therefore puts another building in place
// of the old one, and the old id finds nothing afterwards.
constexpr int kArcade = 20001;
constexpr int kArcade2 = 20002;
constexpr int kFun = 41001;
constexpr double kWorkSeconds = 3600;
constexpr int kCoinsPerRound = 60;
constexpr int kFirstHelpBonus = 20;

class FunctionalBuildingsJourney : public Journey {
protected:
    // Static so that it can be handed over as the player's preparation, which runs before there is
    // a building to look up.
    static void WithArcade(LocalPlayer& player) { PlaceBuilt(player, kArcade, {10, 5}); }

    // Gives null when no building has this id, which the upgrade test uses to see that the old
    // level is gone.
    static Building* Arcade(int id = kArcade) { return BuildingManager::Instance()->GetBuildingWithId(id); }
    static FunctionalBuildingComponent& Component() {
        return *Player().FindItemComponent<FunctionalBuildingComponent>();
    }
    static std::string Look() { return Arcade()->Content()->Name(); }
    // Counts the badges of one name over the world. Asking whether one is shown would not reveal a
    // second one on top of it.
    static int Badges(std::string_view name) {
        const std::vector<SceneObject*> all = Menus::IngameUIPanel()->Children();
        return static_cast<int>(
            std::ranges::count_if(all, [&](const SceneObject* badge) { return badge->Name() == name; }));
    }

    void EnterWithArcade() { EnterWorld({.level = 6, .coins = 1000, .items = {{kFun, 30}}, .prepare = WithArcade}); }

    // Needs an idle arcade: on a busy one the same tap brings its indicator, and on a finished one
    // it collects.
    void Stock() {
        game.Tap("Arcade");
        game.WaitFor("FunctionalBuildingActivationMenu", 1);
        game.Tap("Stock it");
        game.WaitUntilGone("FunctionalBuildingActivationMenu", 1);
    }

    void StockAndCollect() {
        Stock();
        game.Skip(kWorkSeconds);
        // Lets the building notice that its time is over, so that the next tap collects; the 2
        // seconds after that tap give the coins time to arrive.
        game.Wait(0.5);
        game.Tap("Arcade");
        game.Wait(2);
    }

    std::vector<std::string> TakeFunctionalMethods() {
        std::vector<std::string> methods = TakeMethods();
        // Keeps the commands that end in this word and drops the rest, which are then gone from
        // the journal too.
        std::erase_if(methods, [](const std::string& method) { return !method.ends_with("FunctionalBuilding"); });
        return methods;
    }

    // Works on the account as the server stores it. Flush the journal before, or the store does
    // not yet know what the player has just done.
    void WithAccount(const std::function<void(Backend::Player)>& use) {
        GetBackend().server.WithStore(
            [&](Backend::Store& store) { use(Backend::Player::Find(store, Player().userId).value()); });
    }
};

TEST_F(FunctionalBuildingsJourney, IsStockedWorksAndIsCollected) {
    EnterWithArcade();
    const int fun = Player().GetItemCount(kFun);
    Stock();
    EXPECT_EQ(Player().GetItemCount(kFun), fun - 2);
    EXPECT_THAT(Look(), EndsWith("Arcade1Busy"));

    game.Tap("Arcade");
    game.WaitFor("SocialArcadeMachineIndicator", 1);
    // A second tap on the busy arcade must not put another indicator beside the first.
    game.Tap("Arcade");
    EXPECT_EQ(Badges("SocialArcadeMachineIndicator"), 1);

    game.Skip(kWorkSeconds);
    game.Wait(0.5);
    EXPECT_THAT(Look(), EndsWith("Arcade1"));
    game.WaitFor("SocialCollectionIndicator", 1);
    const int coins = Player().Coins();
    game.Tap("Arcade");
    game.Wait(2);
    // The indicator disappears and the round pays 60 coins, read against the count taken just
    // before the collecting tap.
    EXPECT_EQ(Player().Coins(), coins + kCoinsPerRound);
    EXPECT_FALSE(game.Shows("SocialCollectionIndicator"));
    EXPECT_THAT(TakeFunctionalMethods(), ElementsAre("StartFunctionalBuilding", "CollectFunctionalBuilding"));
}

// What stocking takes tells of itself above its card, clear of the menu's words and of its button, whether the
// player is short of it or has enough.
TEST_F(FunctionalBuildingsJourney, WhatStockingTakesShowsItsToolTipClearOfTheMenu) {
    EnterWorld({.level = 6, .coins = 1000, .items = {{kFun, 1}}, .prepare = WithArcade});
    game.Tap("Arcade");
    game.WaitFor("FunctionalBuildingActivationMenu", 1);
    // The places of the menu and its cards are compared, so the opening movement has to be over.
    WaitUntilAtRest();
    ExpectEachCostsToolTipClearOfTheMenu("FunctionalBuildingActivationMenu", "Costs");
    // The menu stays open while the ingredients arrive, so the second check covers the same card
    // once the player has enough.
    Player().AddItems(GameData::Find<IngredientItemDescription>(kFun), 30);
    game.Wait(0.5);
    ExpectEachCostsToolTipClearOfTheMenu("FunctionalBuildingActivationMenu", "Costs");
}

TEST_F(FunctionalBuildingsJourney, AFriendsHelpShowsAndIsPaidOnce) {
    EnterWithArcade();
    Stock();
    // The server must know of the stocked arcade before the help is added to the account, as the
    // message points to that building by its uid.
    FlushJournal();
    const int uid = Arcade()->GetBuildingItem()->Uid();
    WithAccount([uid](Backend::Player account) {
        account.AddMessage(
            JsonValue::Object({{"_t", "FunctionalBuildingHelpMessageNode"}, {"helperId", "townKofi"}, {"uid", uid}}));
    });
    // The message was put straight into the store, and the game gets to know of it by loading
    // anew.
    RestartIntoWorld();
    ASSERT_EQ(Component().GetHelpMessages().size(), 1);
    game.Skip(kWorkSeconds);
    game.WaitFor("SocialCollectionIndicator", 1);
    EXPECT_TRUE(game.Shows("SocialCollectionIndicator/HelpPlayerPortrait"));

    const int coins = Player().Coins();
    game.Tap("Arcade");
    game.Wait(3);
    // The round pays 60 and the friend's help 20 more, so 80 coins come in together.
    EXPECT_EQ(Player().Coins(), coins + kCoinsPerRound + kFirstHelpBonus);
    FlushJournal();
    WithAccount([](Backend::Player account) { EXPECT_THAT(account.Messages().Items(), IsEmpty()); });

    // A second load must neither bring the message back nor pay for it again. The store has been
    // seen to hold no message by now.
    RestartIntoWorld();
    EXPECT_THAT(Component().GetHelpMessages(), IsEmpty());
    EXPECT_EQ(Player().Coins(), coins + kCoinsPerRound + kFirstHelpBonus);
}

TEST_F(FunctionalBuildingsJourney, EnoughRestocksUpgradeIt) {
    EnterWithArcade();
    for (int round = 0; round < 3; ++round) {
        StockAndCollect();
    }
    // Drops the commands of the three rounds, so that the upgrade's command stands alone in the
    // check below.
    TakeMethods();
    game.Tap("Arcade");
    game.WaitFor("FunctionalBuildingActivationMenu/Upgrade", 1);
    // Read after the rounds, since each of them pays coins of its own.
    const int coins = Player().Coins();
    game.Tap("FunctionalBuildingActivationMenu/Upgrade");
    game.Wait(1);
    EXPECT_EQ(Player().Coins(), coins - 300);
    EXPECT_THAT(TakeFunctionalMethods(), ElementsAre("UpgradeFunctionalBuilding"));
    ASSERT_TRUE(Arcade(kArcade2));
    EXPECT_FALSE(Arcade(kArcade));
    // The second level takes the same single cell as the first, so it goes up where the old one
    // stood, without asking the player for a place.
    EXPECT_EQ(Arcade(kArcade2)->GetGridPosition(), (GridPosition{10, 5}));
    EXPECT_THAT(Arcade(kArcade2)->Content()->Name(), EndsWith("Construction1x1"));
}

}  // namespace

namespace {

constexpr int kArcade3 = 20003;
constexpr int kCreativity = 41003;

/// A second-level arcade that has been stocked often enough, on a bare plot.
class ArcadeUpgradeJourney : public EditingJourney {
protected:
    void EnterWithReadyArcade(int kind = kArcade2, int restocks = 5) {
        EnterPlot(
            {{kind, {6, 6}}},
            {.level = 10, .coins = 1000, .items = {{kCreativity, 5}}, .prepare = [kind, restocks](LocalPlayer& player) {
                 auto* arcade = player.FindItem(kind);
                 // Finishes the construction at once, so that the first tap on the arcade opens
                 // its menu.
                 arcade->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
                 // Sets the number of restocks by loading it as saved data, which spares the test
                 // from playing the rounds. The doubled braces come out single, as in
                 // {"restockCount":5}.
                 arcade->FindComponent<FunctionalBuildingComponent>()->ReadSaveData(
                     *Utils::JsonNode::Create<FunctionalBuildingComponentNode>(
                         fmt::format(R"({{"restockCount":{}}})", restocks)));
             }});
    }

    /// The third level takes two by two cells, so the player puts it down anew.
    void StartTheUpgrade() {
        game.Tap(Find(kArcade2)->Content());
        game.WaitFor("FunctionalBuildingActivationMenu/Upgrade", 1);
        game.Tap("FunctionalBuildingActivationMenu/Upgrade");
        game.WaitFor("ReplaceBuildingInstruction", 1);
        // Moves the new level from the old cell to {9, 9} and stops there. The test confirms by
        // itself, so it can change something in between.
        game.Drag(At({6, 6}), At({9, 9}));
    }
};

TEST_F(ArcadeUpgradeJourney, TheMenuCountsTheRestocksAndTellsWhatEachLevelBrings) {
    EnterWithReadyArcade(kArcade2, 3);
    game.Tap(Find(kArcade2)->Content());
    game.WaitFor("Stock it to upgrade: 2 to go", 1);
    // Three restocks out of the five needed fill the bar to 3 / 5 = 0.6 and leave "2 to go".
    EXPECT_FLOAT_EQ(game.Object("Progress/Bar").Get<ProgressBar>()->Value(), 0.6f);
    EXPECT_FALSE(game.Shows("FunctionalBuildingActivationMenu/Upgrade"));
    EXPECT_TRUE(game.Shows("02/Reached") && game.Shows("03/Open"));
    // The buttons of the levels change the text to that level's gain, including a level that is
    // not reached yet.
    game.Tap("FunctionalBuildingActivationMenu/03");
    EXPECT_EQ(game.TextOf("Improvement"), "125% more experience");
    game.Tap("FunctionalBuildingActivationMenu/01");
    EXPECT_FALSE(game.Shows("Improvement")) << "the first level improves on nothing";
}

TEST_F(ArcadeUpgradeJourney, TheLastLevelOffersNoUpgrade) {
    // Nine restocks are more than the second level needs, so the missing button is due to the
    // level and not to a low count.
    EnterWithReadyArcade(kArcade3, 9);
    game.Tap(Find(kArcade3)->Content());
    game.WaitFor("Top level!", 1);
    EXPECT_FALSE(game.Shows("FunctionalBuildingActivationMenu/Upgrade"));
    EXPECT_FALSE(game.Shows("Progress/Bar"));
}

TEST_F(ArcadeUpgradeJourney, ALargerLevelIsPutDownWhereThePlayerChooses) {
    EnterWithReadyArcade();
    StartTheUpgrade();
    game.Tap("ReplaceBuildingInstruction/Confirm");
    game.Wait(0.5);
    ASSERT_NE(Find(kArcade3), nullptr);
    EXPECT_EQ(Find(kArcade3)->GetGridPosition(), (GridPosition{9, 9}));
    EXPECT_EQ(Find(kArcade2), nullptr);
    // The upgrade costs 900 of the 1000 coins, and it is journaled as one command although the
    // building was moved as well.
    EXPECT_EQ(Player().Coins(), 100);
    EXPECT_THAT(TakeEdits(), ElementsAre("UpgradeFunctionalBuilding"));
}

TEST_F(ArcadeUpgradeJourney, ARefusedUpgradePutsTheOldLevelBack) {
    EnterWithReadyArcade();
    StartTheUpgrade();
    // Takes the coins away after the upgrade was offered and before it is confirmed, so that it is
    // refused at the last step.
    Player().SetCoins(0);
    game.Tap("ReplaceBuildingInstruction/Confirm");
    game.Wait(0.5);
    ASSERT_NE(Find(kArcade2), nullptr);
    // The old level must be back in the grid as well as in the list of buildings, or its cells
    // would count as free.
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({6, 6}), Find(kArcade2));
    EXPECT_EQ(Find(kArcade3), nullptr);
    // A refused upgrade leaves nothing in the journal, neither the upgrade nor the move.
    EXPECT_THAT(TakeEdits(), IsEmpty());
}

}  // namespace

namespace {

constexpr int kCatCafe = 20101;
constexpr int kCalm = 41002;
constexpr int kMilk = 41105;
constexpr double kCafeOpenSeconds = 3 * 3600;

class CatCafeJourney : public TownJourney {
protected:
    void EnterWithCafe() {
        EnterPlot({{kCatCafe, {8, 8}}},
                  {.level = 10, .coins = 1000, .items = {{kCalm, 5}, {kMilk, 5}}, .prepare = [](LocalPlayer& player) {
                       player.FindItem(kCatCafe)->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
                   }});
        // Puts the avatar well away from the café, so that he uses it only if something sends him
        // there.
        Park(Avatar(), {2, 2});
    }

    // Asks for the animation anew at each call, because the café's content is replaced when it
    // opens and when it closes.
    static ClipPlayer& Cats() { return *Find(kCatCafe)->ContentAnimation(); }
};

TEST_F(CatCafeJourney, AnIdleCafeDrawsNobody) {
    EnterWithCafe();
    // A café that is not open offers no free seat, so a tap on it opens the menu and does not send
    // the avatar over.
    EXPECT_THAT(Furniture(kCatCafe).GetFreeAnchors(), IsEmpty());
    game.Tap(Find(kCatCafe)->Content());
    game.WaitFor("FunctionalBuildingActivationMenu", 1);
    EXPECT_FALSE(UseOf(Avatar()));
}

TEST_F(CatCafeJourney, TheCatsWakeForAGuestAndCurlUpWhenHeLeaves) {
    EnterWithCafe();
    game.Tap(Find(kCatCafe)->Content());
    game.Tap("Open up");
    game.WaitUntilGone("FunctionalBuildingActivationMenu", 1);
    EXPECT_THAT(Find(kCatCafe)->Content()->Name(), EndsWith("CatCafe1Busy"));

    // The first tap opened the menu; now that the café is open, the same tap sends the avatar to
    // sit down.
    game.Tap(Find(kCatCafe)->Content());
    game.WaitUntil([&] { return IsUsing(Avatar(), kCatCafe); }, "the avatar to sit down", 5);
    game.WaitUntil([&] { return Cats().IsPlaying("CatCafeInteract"); }, "the cats to purr", 2);

    // Passes the café's whole opening time, after which the guest has to get up, the idle look
    // returns and the indicator for collecting appears.
    game.Skip(kCafeOpenSeconds);
    game.WaitUntil([&] { return !UseOf(Avatar()); }, "the guest to leave when the café closes", 3);
    EXPECT_THAT(Find(kCatCafe)->Content()->Name(), EndsWith("CatCafe1"));
    game.WaitFor("SocialCollectionIndicator", 1);
}

}  // namespace
