/*
 * Plants thoughts in a player's slots, then harvests or skips them, and buys further slots. A
 * small definition loaded by the fixture fixes the number of slots and their prices, so the
 * expected counts follow from the XML here. Planting, harvesting, skipping and buying each leave
 * an entry in the journal, and the tests compare the whole list to show that refused calls leave
 * none.
 */
#include <gmock/gmock.h>

#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootReward.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/server/records/ItemNodes.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kFun = 41001;
constexpr int kFlour = 41101;

class ThoughtSlotsTest : public PlayerFixture {
protected:
    ThoughtSlotsTest() {
        // Slots 0 and 1 are there from the start. Slot 2 costs ten coins, and slot 3 names no
        // price but asks for player level 9.
        GameData::Load(R"(
            <thoughtSlots id="74001" initialSlots="2">
              <thoughtSlot><cost><coin amount="10"/></cost></thoughtSlot>
              <thoughtSlot><requirements><playerLevelRequirement level="9"/></requirements></thoughtSlot>
            </thoughtSlots>)");
        Give(142002);
        slots = As<ThoughtSlotsItem>(Give(74001));
    }

    // Takes the bare members of a JSON object, without braces. The record is created as the
    // general ItemNode, so the "_t" member has to say which class of node it is.
    void Read(const std::string& fields) {
        slots->ReadSaveData(*Utils::JsonNode::Create<ItemNode>(R"({"_t":"ThoughtSlotsItemNode",)" + fields + "}"));
    }

    const DateTime now = NowUtc();
    // Members are initialised in the order they are declared, so this has to stay below the moment
    // it is counted from.
    const DateTime later = now + TimeSpan::FromSeconds(3600);
    // Looked up before the constructor's body runs, so the thought must come from data that is
    // there before the XML above is loaded.
    const Ptr<ThoughtDescription> fun = GameData::Find<ThoughtDescription>(71001);
    Ptr<ThoughtSlotsItem> slots;
    LootRewards rewards;
};

TEST_F(ThoughtSlotsTest, OnlyAPlayerWhoWouldBeStuckPlantsForFree) {
    ASSERT_TRUE(slots->TryAddThought(fun, now));
    // One thought is already growing, so the player is no longer stuck and has to pay, with no fun
    // to pay with.
    EXPECT_FALSE(slots->TryAddThought(fun, now));
    Give(kFun, 2);
    EXPECT_EQ(slots->TryAddThought(fun, now)->slotId, 1);
    // One fun is left, but both starting slots are taken.
    EXPECT_FALSE(slots->TryAddThought(fun, now));
    EXPECT_EQ(player.GetItemCount(kFun), 1);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartThought", "StartThought"));
}

TEST_F(ThoughtSlotsTest, AHarvestNeedsItsTimeAndRoomForAllOfIt) {
    ThoughtSlot* slot = slots->TryAddThought(fun, now);
    EXPECT_FALSE(slots->TryCollectingRewards(slot, now, rewards));
    // With 49 flour in store the two fun of the harvest do not fit, and with 48 they do. A harvest
    // is taken whole or not at all, and after the refusal the slot can still be collected.
    Give(kFlour, 49);
    EXPECT_FALSE(slots->TryCollectingRewards(slot, later, rewards));
    player.RemoveItem(kFlour, 1);
    EXPECT_TRUE(slots->TryCollectingRewards(slot, later, rewards));
    EXPECT_EQ(player.GetItemCount(kFun), 2);
    EXPECT_TRUE(slot->CanBeUsed());
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartThought", "CollectThought"));
}

TEST_F(ThoughtSlotsTest, ASkipIsPaidOnce) {
    ThoughtSlot* slot = slots->TryAddThought(fun, now);
    EXPECT_FALSE(slots->TryBuySkipThought(slot, now));
    player.SetPromoCash(10);
    EXPECT_TRUE(slots->TryBuySkipThought(slot, now));
    EXPECT_FALSE(slots->TryBuySkipThought(slot, now));
    EXPECT_TRUE(slot->IsReadyToBeCollected(now));
    // The only thought is finished by the skip, so there is no finish time left to wait for.
    EXPECT_FALSE(slots->GetClosestThoughtFinishTime(now));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartThought", "SkipThought"));
}

TEST_F(ThoughtSlotsTest, ASlotAsksForItsPriceAndItsRequirements) {
    EXPECT_FALSE(slots->TryBuyThoughtSlot(slots->ThoughtSlots()[2]));
    player.SetCoins(10);
    EXPECT_TRUE(slots->TryBuyThoughtSlot(slots->ThoughtSlots()[2]));
    // The slot has no price, so the missing level 9 alone keeps it shut.
    EXPECT_FALSE(slots->TryBuyThoughtSlot(slots->ThoughtSlots()[3]));
    EXPECT_EQ(slots->AvailableSlots(), 3);
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("BuyThoughtSlot"));
}

TEST_F(ThoughtSlotsTest, AStaleRecordGoesOnWorking) {
    // Added to the two starting slots, this count would overflow an int. The result has to stop at
    // the four slots that the definition lists.
    Read(R"("purchasedSlots":2147483647)");
    EXPECT_EQ(slots->AvailableSlots(), 4);
    EXPECT_FALSE(slots->TryBuyThoughtSlot(slots->ThoughtSlots()[2]));

    // Only the first entry is kept: 11001 does not fill slot 1, and slots -1 and 4 lie outside 0
    // to 3. Slot 1 still being on offer shows that a count of -4 does not eat into the starting
    // slots.
    Read(R"("purchasedSlots":-4,"thoughtSlots":[{"thoughtId":71001,"slotId":0},{"thoughtId":11001,"slotId":1},
                                                {"thoughtId":71001,"slotId":-1},{"thoughtId":71001,"slotId":4}])");
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());
    EXPECT_EQ(slots->GetFirstEmptyThoughtSlot()->slotId, 1);
    // The entry in slot 0 carries no time, and it counts as ready rather than blocking its slot.
    EXPECT_TRUE(slots->TryCollectingRewards(slots->ThoughtSlots()[0], now, rewards));
}

}  // namespace
