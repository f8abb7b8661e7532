/*
 * Exercises a pet house through a player who owns one, from stocking and collecting to bonds,
 * names, coats, saving and loot. A collect turns pending experience into bond levels, and each
 * level reached keeps its rewards until they are taken. Accepted actions leave method names in the
 * journal, and taking the names is how the tests tell an accepted call from a refused one. Time is
 * passed in as a value, so a test moves the clock by arithmetic and never waits.
 */
#include <gmock/gmock.h>

#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/Appointment.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/rewards/LootPetReward.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/JsonNode.h"
#include "game/world/buildings/BuildingItem.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPupHouse = 20501;
constexpr int kGolden = 4500001;
constexpr int kChestnut = 4500002;
constexpr int kBiscuit = 4500003;
constexpr int kMarmalade = 4500101;
// Seconds a stocking takes, two hours, the same as the PT2H of the house that one test loads for
// itself.
constexpr double kStocked = 2 * 3600;
constexpr double kCooldown = 20 * 60;
constexpr int kCoins = 1000;

/// Bond levels of 10, 20 and 30, and claims of 5.
constexpr std::string_view kSettings = R"(
  <petSettings id="148001" bondExp="5" minNameLength="2" maxNameLength="6">
    <bondLevels><bondLevel level="1" exp="10"/><bondLevel level="2" exp="20"/><bondLevel level="3" exp="30"/>
    </bondLevels>
  </petSettings>)";

// Members are initialised before the constructor's body runs, so the house is given before these
// settings are loaded. The tests therefore rely on the component reading the settings when it
// needs them. The coins are set last, which makes the balance exactly kCoins at the start of a
// test.
class PetHouseTest : public PlayerFixture {
protected:
    PetHouseTest() {
        GameData::Load(kSettings);
        player.SetCoins(kCoins);
    }

    static PetPartItemDescription* Part(int id) { return GameData::Find<PetPartItemDescription>(id); }

    /// Stocks the house and collects it when it is done; the pending experience comes first.
    void CollectWithPending(int pendingBondExp) {
        // ASSERT_TRUE returns from this helper alone, so a test that calls it carries on after a
        // failure here.
        ASSERT_TRUE(pet->TryActivate(now, true));
        pet->AddPendingBondExp(pendingBondExp);
        LootRewards standard;
        std::vector<LootFriendBonusReward> bonuses;
        LootRewards quests;
        // The fixture's own clock moves on, which lets a second call stock the house again from
        // the moment of the last collect.
        now = now.AddSeconds(kStocked);
        ASSERT_TRUE(pet->TryCollect(now, standard, bonuses, quests, true));
    }

    // Counting empties the level's store, so a later count sees just what was added since.
    int KeptRewardCount(int level) { return static_cast<int>(pet->GetAndRemoveBondLevelPendingRewards(level).size()); }

    DateTime now = NowUtc();
    Ptr<PetHouseBuildingComponent> pet = Give(kPupHouse)->FindComponent<PetHouseBuildingComponent>();
};

// With 30 pending and 5 from the house there are 35: level 1 takes 10, level 2 takes 20, and 5 are
// left at level 3.
TEST_F(PetHouseTest, ACollectClimbsAsManyBondLevelsAsItsExperienceReaches) {
    // The house's own loot brings 5 more.
    CollectWithPending(30);
    EXPECT_EQ(pet->BondLevel(), 3);
    EXPECT_EQ(pet->BondExp(), 5);
    EXPECT_EQ(pet->PendingBondExp(), 0);
    EXPECT_EQ(KeptRewardCount(2), 2);
    EXPECT_EQ(KeptRewardCount(3), 2);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartPet", "CollectPet"));

    // The last level pays its loot for every 30, and stays.
    CollectWithPending(60);
    EXPECT_EQ(pet->BondLevel(), 3);
    EXPECT_EQ(pet->BondExp(), 10);
    EXPECT_EQ(KeptRewardCount(3), 4);
}

TEST_F(PetHouseTest, ALevelThatAsksForNothingIsNeverLeft) {
    // Loaded under the id of the fixture's settings, this takes their place, and level 2 now has
    // no cost.
    GameData::Load(R"(<petSettings id="148001"><bondLevels><bondLevel level="1" exp="10"/><bondLevel level="2"/>
                      </bondLevels></petSettings>)");
    // Level 1 takes 10 of the experience and the rest stays at level 2, where without a cost there
    // is no progress to show and no division by zero to run into.
    CollectWithPending(10);
    EXPECT_EQ(pet->BondLevel(), 2);
    EXPECT_EQ(pet->GetBondLevelProgress(), 0);
    EXPECT_FALSE(pet->CanLevelUpBond());
}

TEST_F(PetHouseTest, ALevelUpWithoutLootGivesNothing) {
    GameData::Load(R"(<buildingItem id="20599" name="PupHouse" prefab="Buildings/Pets/PupHouse" sizeX="2" sizeY="2">
                        <components><petHouse id="2" actorId="1301" level="1" firstLevelId="20599" duration="PT2H"/>
                        </components>
                      </buildingItem>)");
    pet = Give(20599)->FindComponent<PetHouseBuildingComponent>();
    // The 10 pending pay for level 1 by themselves, so the climb doesn't depend on loot from the
    // house.
    CollectWithPending(10);
    EXPECT_EQ(pet->BondLevel(), 2);
    EXPECT_FALSE(pet->HasBondLevelPendingRewards(2));
}

// A claim is refused before stocking, one second before the cooldown ends and one second after a
// claim. The one at exactly 1200 seconds passes, so the limit is inclusive.
TEST_F(PetHouseTest, TheBondIsClaimedOnlyWhileStockedAndOncePerCooldown) {
    LootRewards rewards;
    EXPECT_FALSE(pet->TryClaimBond(now, rewards));
    ASSERT_TRUE(pet->TryActivate(now, true));
    EXPECT_FALSE(pet->TryClaimBond(now.AddSeconds(kCooldown - 1), rewards));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartPet"));

    EXPECT_EQ(pet->GetBondCompleteTime(now), now.AddSeconds(kCooldown));
    EXPECT_TRUE(pet->TryClaimBond(now.AddSeconds(kCooldown), rewards));
    EXPECT_EQ(pet->PendingBondExp(), 5);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(pet->TryClaimBond(now.AddSeconds(kCooldown + 1), rewards));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("ClaimPetBond"));
    // At the very second the stock is finished there is no next claim to wait for, and the time
    // comes back empty.
    EXPECT_FALSE(pet->GetBondCompleteTime(now.AddSeconds(kStocked)));
}

// Six letters pass and seven don't. The five-letter word that fails has a permitted length, so the
// filter alone refuses it. Three names are accepted, hence three journal entries, and the last of
// them stays.
TEST_F(PetHouseTest, NamesAreHeldToTheirLengthsAndTheWordFilter) {
    for (const auto& [name, valid] :
         {std::pair("A", false), {"Bo", true}, {"Biscit", true}, {"Biscuit", false}, {"bitch", false}, {"Zoë", true}}) {
        EXPECT_EQ(pet->TryChangeName(name), valid) << name;
    }
    EXPECT_EQ(pet->Name(), "Zoë");
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("ChangePetName", "ChangePetName", "ChangePetName"));
}

TEST_F(PetHouseTest, ANameGroupWithNoOtherNameLeavesTheNameAsItIs) {
    // A single entry leaves the second draw with no different name to choose.
    GameData::Load(R"(<nameGroup id="7004" name="PetName" entries="1"/>)");
    pet->RandomizeName(false);
    const OptionalText only = pet->Name();
    ASSERT_TRUE(only);
    pet->RandomizeName(true);
    EXPECT_EQ(pet->Name(), only);
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());
}

// Refusals cover a part that doesn't fit and one already worn, whether equipped or bought. The
// balance falls by 150 in all, so the refused purchase cost nothing. The second coat replaces the
// first instead of joining it, and the two accepted calls leave one journal entry between them.
TEST_F(PetHouseTest, APartMustFitThePetAndNotBeWornAlready) {
    EXPECT_FALSE(pet->TryEquipItem(Part(kMarmalade)));
    EXPECT_TRUE(pet->TryEquipItem(Part(kGolden)));
    EXPECT_FALSE(pet->TryEquipItem(Part(kGolden)));
    EXPECT_FALSE(pet->TryBuyAndEquipItem(Part(kGolden)));
    EXPECT_TRUE(pet->TryBuyAndEquipItem(Part(kBiscuit)));
    EXPECT_EQ(player.Coins(), kCoins - 150);
    EXPECT_THAT(pet->GetEquippedItemIds(), ElementsAre(kBiscuit));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("EquipPetPart"));
}

// Two of the three ids are dropped while the one between them is kept, so a bad id neither stops
// the loop nor spoils the level, experience or name.
TEST_F(PetHouseTest, ARecordWithUnknownPartsLoadsTheRest) {
    pet->ReadSaveData(*Utils::JsonNode::Create<PetHouseBuildingComponentNode>(
        R"({"id": 2, "bondLevel": 2, "bondExp": 7, "pendingBondExp": 3, "name": "Rex",
            "equippedItemIds": [99999, 4500002, 11001]})"));
    EXPECT_EQ(pet->BondLevel(), 2);
    EXPECT_EQ(pet->BondExp(), 7);
    EXPECT_EQ(pet->PendingBondExp(), 3);
    EXPECT_EQ(pet->Name(), "Rex");
    EXPECT_THAT(pet->GetEquippedItemIds(), ElementsAre(kChestnut));
    const auto written = As<PetHouseBuildingComponentNode>(pet->WriteSaveData());
    EXPECT_EQ(written->name, "Rex");
    EXPECT_EQ(written->bondLevel, 2);
}

// The entry asks for three but a pet comes singly: one reward with a count of 1. The new house
// already wears the coat and stands at bond level 2 instead of 1.
TEST_F(PetHouseTest, AGrantedPetComesInItsCoatAndWithTheBondItNeeds) {
    const auto loot = GameData::Parse<LootDescription>(
        R"(<loot><entry><petItem itemId="20501" count="3" equippedItemId="4500003"/></entry></loot>)");
    const LootRewards rewards = loot->CreateLootRewards();
    ASSERT_EQ(rewards.size(), 1u);
    const auto* granted = As<LootPetReward>(rewards.front());
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->GetCount(), 1);
    const auto* stashed = granted->buildingItem->FindComponent<PetHouseBuildingComponent>();
    EXPECT_THAT(stashed->GetEquippedItemIds(), ElementsAre(kBiscuit));
    EXPECT_EQ(stashed->BondLevel(), 2);

    // Writing the reward and reading it back must give one of an equal type, as a stored reward
    // has to survive the trip.
    const Ptr<LootReward> read = LootReward::ReadReward(LootReward::WriteReward(rewards.front()));
    EXPECT_TRUE(read && read->RewardTypeEquals(rewards.front()));
}

}  // namespace
