/*
 * Follows a functional building through its round: stocking pays the cost and starts a timer,
 * friends may help while it runs, and collecting pays the loot and the helpers' bonuses and makes
 * it ready for stocking again. The component is told the time with each call, so tests jump ahead
 * by adding seconds to one fixed moment. Helps are kept as messages with the player, tied to a
 * building by its uid, and the count of restocks opens the upgrade. Other tests read level
 * descriptions straight from small pieces of game data.
 */
#include <gmock/gmock.h>

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootReward.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/production/functional/FunctionalBuildingUtils.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/ProductionNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kArcade = 20001;
constexpr int kArcade2 = 20002;
constexpr int kArcade3 = 20003;
constexpr int kFun = 41001;
// Seconds the first arcade works after stocking; collecting succeeds from exactly this moment on.
constexpr double kWork = 3600;

// Writes through a reference, so the counted int must outlive it. The event is given a bare
// pointer, which is why the test keeps the handle in a local variable.
struct EventCounter : Managed {
    explicit EventCounter(int& count) : count(count) {}
    void OnHelped(FunctionalBuildingComponent* /*building*/) { ++count; }
    int& count;
};

class FunctionalBuildingTest : public PlayerFixture {
protected:
    // Looks the component up on each call, so a test that assigns another building to arcade
    // redirects Collect() as well.
    FunctionalBuildingComponent& Arcade() { return *arcade->FindComponent<FunctionalBuildingComponent>(); }
    FunctionalBuildingDescription& Level(int id) {
        return *Kind(id)->GetItemComponentDescription<FunctionalBuildingDescription>();
    }

    // Puts the message straight into the player's inbox, past the cost and the checks of TryHelp.
    // That lets a test exceed the help slots or name a building that is not there.
    void HelpedBy(const std::string& helper, int uid) {
        const auto message = Make<FunctionalBuildingHelpMessageNode>();
        message->helperId = helper;
        message->uid = uid;
        player.AddMessage(message);
    }

    bool Collect(DateTime when) { return Arcade().TryCollect(when, standard, bonuses, quests, true); }

    // The base fixture is built before this initialiser runs, so Give() can already be used. The
    // handle also keeps the old building usable after an upgrade has taken it from the player.
    Ptr<Item::BuildingItem> arcade = [this] {
        auto* item = As<Item::BuildingItem>(Give(kArcade));
        item->SetDefaultLayout({4, 4}, BuildingFacing::LEFT);
        return Ptr<Item::BuildingItem>(item);
    }();
    const DateTime now = NowUtc();
    LootRewards standard;
    std::vector<LootFriendBonusReward> bonuses;
    LootRewards quests;
};

TEST_F(FunctionalBuildingTest, TheLevelsFormOneChainFromTheFirst) {
    const FunctionalBuildingDescription& second = Level(kArcade2);
    EXPECT_EQ(second.GetLevelCount(), 3);
    EXPECT_EQ(second.GetFirstLevelDescription(), &Level(kArcade));
    EXPECT_EQ(second.GetNextLevelDescription(), &Level(kArcade3));
    // Levels are numbered from 1, so with three of them both 0 and 4 lie outside and give null.
    EXPECT_EQ(second.GetLevelDescription(0), nullptr);
    EXPECT_EQ(second.GetLevelDescription(4), nullptr);
    EXPECT_FALSE(second.IsMaxLevel());
    EXPECT_TRUE(Level(kArcade3).IsMaxLevel());
    EXPECT_EQ(Level(kArcade3).GetNextLevelDescription(), nullptr);
}

TEST_F(FunctionalBuildingTest, ALevelIsReadWithItsDefaults) {
    GameData::Load(R"(<buildingItem id="20901" name="Arcade" sizeX="1" sizeY="1">
        <components><functionalBuilding id="1" level="1" firstLevelId="20901" duration="PT30M"/></components>
      </buildingItem>
      <buildingItem id="20902" name="Arcade" sizeX="1" sizeY="1">
        <components><functionalBuilding id="1" level="1" firstLevelId="20902" duration="soon"/></components>
      </buildingItem>)");
    const FunctionalBuildingDescription& timed = Level(20901);
    EXPECT_EQ(timed.duration, 1800);
    EXPECT_EQ(timed.actionText, "FunctionalItemButtonStock");
    EXPECT_EQ(timed.socialHelpCount, 0);
    EXPECT_EQ(timed.lootable, nullptr);
    EXPECT_TRUE(timed.IsMaxLevel());
    // A duration that cannot be read becomes 0 rather than an error, which means no working time
    // at all.
    EXPECT_EQ(Level(20902).duration, 0);
}

TEST_F(FunctionalBuildingTest, ItIsStockedWorksAndIsCollectedOnce) {
    Give(kFun, 3);
    player.SetCoins(0);
    EXPECT_FALSE(Arcade().CanCollect(now));
    ASSERT_TRUE(Arcade().TryActivate(now, true));
    EXPECT_FALSE(Arcade().TryActivate(now, true)) << "it is working";
    // Stocking costs 2 Fun. One left of three shows that the refused second try took nothing.
    EXPECT_EQ(player.GetItemCount(kFun), 1);
    EXPECT_EQ(Arcade().RestockCount(), 1);
    EXPECT_TRUE(Arcade().IsActive(now));
    EXPECT_FALSE(Collect(now + TimeSpan::FromSeconds(kWork - 1)));

    const DateTime done = now + TimeSpan::FromSeconds(kWork);
    EXPECT_FALSE(Arcade().TryActivate(done, true)) << "it waits to be collected";
    ASSERT_TRUE(Collect(done));
    EXPECT_EQ(player.Coins(), 60);
    // CanActivate() looks at the state and not at the stock: it says yes here, although
    // TryActivate() fails two lines on for want of a second Fun.
    EXPECT_TRUE(Arcade().CanActivate());
    EXPECT_FALSE(Collect(done));
    EXPECT_FALSE(Arcade().TryActivate(done, true)) << "one Fun is not enough";
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartFunctionalBuilding", "CollectFunctionalBuilding"));
}

TEST_F(FunctionalBuildingTest, ACancelledStockingIsNeitherRefundedNorForgotten) {
    Give(kFun, 2);
    EXPECT_FALSE(Arcade().TryCancel(now)) << "it is idle";
    ASSERT_TRUE(Arcade().TryActivate(now, true));
    journal.TakeMethods();
    // The end of the work is asked about before the first second. This is possible because the
    // component judges by the moment passed in and remembers no later one.
    EXPECT_FALSE(Arcade().TryCancel(now + TimeSpan::FromSeconds(kWork))) << "it is done";
    EXPECT_TRUE(Arcade().TryCancel(now + TimeSpan::FromSeconds(1)));
    EXPECT_TRUE(Arcade().CanActivate());
    EXPECT_FALSE(Arcade().CanCollect(now + TimeSpan::FromSeconds(kWork)));
    // The restock counts from the moment of stocking, so cancelling takes away the loot but not
    // the step towards the upgrade.
    EXPECT_EQ(Arcade().RestockCount(), 1);
    EXPECT_EQ(player.GetItemCount(kFun), 0);
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());
}

TEST_F(FunctionalBuildingTest, EachHelperIsPairedWithHisOwnBonus) {
    // This level has neither cost nor duration, so it can be stocked without Fun and collected at
    // the same moment.
    GameData::Load(R"(<buildingItem id="20901" name="Arcade" sizeX="1" sizeY="1">
        <components><functionalBuilding id="1" level="1" firstLevelId="20901">
          <helpBonuses><helpBonus/><helpBonus><coin min="7"/></helpBonus></helpBonuses>
        </functionalBuilding></components>
      </buildingItem>)");
    arcade = As<Item::BuildingItem>(Give(20901));
    player.SetCoins(0);
    ASSERT_TRUE(Arcade().TryActivate(now, false));
    const int uid = arcade->Uid();
    HelpedBy("townKofi", uid);
    HelpedBy("townMae", uid);
    HelpedBy("townOla", uid);
    HelpedBy("townKofi", uid + 1000);

    ASSERT_TRUE(Collect(now));
    // Helpers and bonuses are paired by position: Kofi gets the empty first bonus, Mae the 7
    // coins, and Ola comes after the last. An empty bonus gives no entry, so an index into bonuses
    // is not a slot number.
    ASSERT_EQ(bonuses.size(), 1u) << "the first slot pays nothing, the third has no bonus";
    EXPECT_EQ(bonuses[0].helpMessageNode->helperId, "townMae");
    EXPECT_EQ(player.Coins(), 7);
    EXPECT_THAT(standard, IsEmpty()) << "the level has no loot";
    // Collecting uses up the messages of this building, Ola's unpaid one included. The one with
    // another uid must stay for its own building.
    ASSERT_EQ(player.GetMessages<FunctionalBuildingHelpMessageNode>().size(), 1u);
    EXPECT_EQ(player.GetMessages<FunctionalBuildingHelpMessageNode>()[0]->uid, uid + 1000);
}

TEST_F(FunctionalBuildingTest, AFriendHelpsOnceWhileItWorksAndThereIsRoom) {
    const Ptr<LocalPlayer> friendHandle = ReadPlayer(R"({"userId":"townKofi","items":[],"messages":[]})");
    LocalPlayer& helper = *friendHandle;
    EXPECT_FALSE(Arcade().CanBeHelped(now, helper)) << "it is idle";
    Give(kFun, 2);
    Arcade().TryActivate(now, false);
    // The friend owns nothing, yet this is true: it covers the building's state and slots, and
    // whether he can pay shows only in TryHelp().
    EXPECT_TRUE(Arcade().CanBeHelped(now, helper));
    HelpedBy("townKofi", arcade->Uid());
    EXPECT_TRUE(Arcade().HasHelped(helper));
    EXPECT_FALSE(Arcade().CanBeHelped(now, helper));
    HelpedBy("townMae", arcade->Uid());
    const Ptr<LocalPlayer> otherHandle = ReadPlayer(R"({"userId":"townOla","items":[],"messages":[]})");
    EXPECT_FALSE(Arcade().CanBeHelped(now, *otherHandle)) << "both slots are taken";
    EXPECT_FALSE(Arcade().CanBeHelped(now + TimeSpan::FromSeconds(kWork), helper)) << "it is done";
}

TEST_F(FunctionalBuildingTest, AHelperPaysTheHelpCostAndLeavesHisMessage) {
    const Ptr<LocalPlayer> friendHandle = ReadPlayer(R"({"userId":"townKofi","items":[],"messages":[]})");
    LocalPlayer& helper = *friendHandle;
    Give(kFun, 2);
    Arcade().TryActivate(now, false);
    int helps = 0;
    const auto counter = Make<EventCounter>(helps);
    Arcade().HelpEvent.Subscribe(counter.Get(), &EventCounter::OnHelped);
    LootRewards rewards;
    // With false the helper must own the Fun already. The later call with true lets him buy what
    // is missing with his cash.
    EXPECT_FALSE(Arcade().TryHelp(now, helper, false, rewards)) << "he has no Fun to give";

    helper.SetPromoCash(10);
    journal.TakeMethods();
    ASSERT_TRUE(Arcade().TryHelp(now, helper, true, rewards));
    EXPECT_LT(helper.Cash(), 10);
    EXPECT_EQ(helper.GetItemCount(kFun), 0) << "what he bought went into the help";
    EXPECT_THAT(journal.TakeMethods(), IsEmpty()) << "the purchase is the help's own";
    // A count of one also shows that the refused try raised no event.
    EXPECT_EQ(helps, 1);
    ASSERT_EQ(Arcade().GetHelpMessages().size(), 1u);
    EXPECT_EQ(Arcade().GetHelpMessages()[0]->helperId, "townKofi");
    EXPECT_FALSE(Arcade().TryHelp(now, helper, true, rewards)) << "once is enough";
}

TEST_F(FunctionalBuildingTest, RestocksOpenTheUpgradeAndTheNextLevelTakesItsPlace) {
    Give(kFun, 10);
    player.SetCoins(1000);
    for (int round = 0; round < 2; ++round) {
        Arcade().TryActivate(now, false);
        Collect(now + TimeSpan::FromSeconds(kWork));
    }
    Ptr<Item::BuildingItem> upgraded;
    EXPECT_FALSE(Arcade().CanUpgrade());
    // The upgrade needs three restocks, so after two a third of the way remains. With 1000 coins
    // and two collections of 60 the price of 300 is covered, so the refusal below comes from the
    // restocks.
    EXPECT_NEAR(Arcade().GetProgressRemainingToUpgrade(), 1.0f / 3, 1e-6);
    EXPECT_FALSE(Arcade().TryUpgrade(now, 1, {6, 2}, BuildingFacing::UP, upgraded, true));

    Arcade().TryActivate(now, false);
    Collect(now + TimeSpan::FromSeconds(kWork));
    journal.TakeMethods();
    const int oldUid = arcade->Uid();
    ASSERT_TRUE(Arcade().TryUpgrade(now, 1, {6, 2}, BuildingFacing::UP, upgraded, true));
    EXPECT_EQ(upgraded->description->id, kArcade2);
    // Three collections of 60 are added and the price of 300 is taken, which leaves 880.
    EXPECT_EQ(player.Coins(), 1000 + 3 * 60 - 300);
    EXPECT_FALSE(player.OwnsItem(arcade.Get()));
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(upgraded->GetDefaultLayout()->gridPosition, (GridPosition{6, 2}));
    // The next level is a new item with a count of its own, so restocks do not carry over.
    EXPECT_EQ(upgraded->FindComponent<FunctionalBuildingComponent>()->RestockCount(), 0);
    const JsonValue command = journal.TakeEntries().back();
    EXPECT_EQ(command["method"], JsonValue("UpgradeFunctionalBuilding"));
    // The command names the building that was replaced by its old uid and the new level by its
    // item id, so the uid is noted before the upgrade.
    EXPECT_EQ(command["uid"], JsonValue(oldUid));
    EXPECT_EQ(command["itemId"], JsonValue(kArcade2));
}

TEST_F(FunctionalBuildingTest, ItsRecordKeepsTheTimerAndTheRestocks) {
    Give(kFun, 2);
    Arcade().TryActivate(now, false);
    const Ptr<Utils::JsonNode> saved = Arcade().WriteSaveData();
    // A component that belongs to no building is enough here: the record brings the timer and the
    // count, the description the rest.
    const auto fresh = Make<FunctionalBuildingComponent>(&Level(kArcade));
    fresh->ReadSaveData(*saved);
    EXPECT_EQ(fresh->RestockCount(), 1);
    EXPECT_TRUE(fresh->IsActive(now));

    fresh->ReadSaveData(*Utils::JsonNode::Create<FunctionalBuildingComponentNode>(R"({"restockCount":-4})"));
    // A negative count is raised to 0, since it would otherwise put the upgrade further away than
    // for a new building.
    EXPECT_EQ(fresh->RestockCount(), 0);
}

TEST_F(FunctionalBuildingTest, ALevelTellsWhatItImproves) {
    using FunctionalBuildingUtils::CreateLevelImprovementText;
    EXPECT_EQ(CreateLevelImprovementText(Level(kArcade)), std::nullopt);
    // 12 experience over the first level's 8 is half as much again.
    EXPECT_EQ(CreateLevelImprovementText(Level(kArcade2)), "50% more experience");
    // 18 over 8 is 125%; the coins are not looked at since the experience grew.
    EXPECT_EQ(CreateLevelImprovementText(Level(kArcade3)), "125% more experience");

    GameData::Load(R"(<buildingItem id="20901" name="Arcade" sizeX="1" sizeY="1">
        <components><functionalBuilding id="1" level="1" firstLevelId="20901" nextLevelId="20902"/></components>
      </buildingItem>
      <buildingItem id="20902" name="Arcade" sizeX="1" sizeY="1">
        <components><functionalBuilding id="1" level="2" firstLevelId="20901">
          <loot><entry><exp min="5"/></entry></loot>
          <helpBonuses><helpBonus><coin min="1"/></helpBonus></helpBonuses>
        </functionalBuilding></components>
      </buildingItem>)");
    // No share can be told of a first level that gave nothing, so the help slot is named instead.
    EXPECT_EQ(CreateLevelImprovementText(Level(20902)), "Room for 1 helping friend");
}

TEST_F(FunctionalBuildingTest, TheDefaultBonusesAreCoinsAndExperienceByLevel) {
    FunctionalBuildingDescription& first = Level(kArcade);
    EXPECT_TRUE(first.IsDefaultHelpBonuses());
    EXPECT_FALSE(Level(kArcade3).IsDefaultHelpBonuses());
    GameData::Load(R"(<buildingItem id="20901" name="Arcade" sizeX="1" sizeY="1">
        <components><functionalBuilding id="1" level="4" firstLevelId="20901"/></components>
      </buildingItem>)");
    FunctionalBuildingDescription& bare = Level(20901);
    // The level starts without bonuses. The reset writes the defaults for level 4 into the
    // description itself: two help slots, and 50 as the coin bonus.
    bare.ResetDefaultHelpBonuses();
    EXPECT_TRUE(bare.IsDefaultHelpBonuses());
    EXPECT_EQ(bare.socialHelpCount, 2);
    EXPECT_EQ(bare.GetDefaultCoinHelpBonus(), 50);
}

}  // namespace
