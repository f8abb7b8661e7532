/*
 * Orders boxes of supplies from a supply shed, empties or skips them, and checks what the player
 * paid and what the journal noted. The shed's description says which ingredient a box can hold,
 * and the shed keeps the ordered boxes by slot number. Other tests feed it records with values
 * outside its ranges, and the last one walks the game data for ingredients that a player would
 * need before they can be had.
 */
#include <gmock/gmock.h>

#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/rewards/LootReward.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/supplyshed/SupplyShedComponent.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/server/records/ProductionNodes.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

namespace {

constexpr int kFun = 41001;
constexpr int kFlour = 41101;

class SupplyShedTest : public PlayerFixture {
protected:
    ResourcesBoxDescription* BoxOf(int ingredientId) const {
        return shed->supplyShedDescription->FindResourcesBox(ingredientId);
    }

    void Read(const std::string& record) {
        shed->ReadSaveData(*Utils::JsonNode::Create<SupplyShedComponentNode>(record));
    }

    // One moment serves as the time of both the order and the collection, so a test does not
    // depend on how long it runs.
    const DateTime now = NowUtc();
    const Ptr<SupplyShedComponent> shed = Give(204018)->FindComponent<SupplyShedComponent>();
    LootRewards rewards;
};

TEST_F(SupplyShedTest, ABoxCountsAgainstItsLimitUntilItIsEmpty) {
    player.SetCoins(200);
    ASSERT_TRUE(shed->TryLevelUp());
    // The same order is accepted further down once the player holds fun, so here it is the price
    // that is lacking.
    EXPECT_FALSE(shed->TryOrderSupplies(BoxOf(kFlour), 0, now));
    Give(kFun, 5);
    // Slots 3 and -1 lie outside the three slots 0 to 2 of this level, and a refusal must not take
    // the price.
    EXPECT_FALSE(shed->TryOrderSupplies(BoxOf(kFlour), 3, now));
    EXPECT_FALSE(shed->TryOrderSupplies(BoxOf(kFlour), -1, now));
    EXPECT_FALSE(shed->TryOrderSupplies(BoxOf(41103), 0, now));
    ASSERT_TRUE(shed->TryOrderSupplies(BoxOf(kFlour), 0, now));
    ASSERT_TRUE(shed->TryOrderSupplies(BoxOf(kFlour), 1, now));

    const Ptr<ResourcesBox> box = shed->ResourcesBoxes()[0];
    // The box counts until its last item is out, so a third order, into the free slot 2, is
    // refused on every pass. Collecting works at the very moment of the order. The ASSERT also
    // guards the loop: a failed collection leaves the test instead of repeating for ever.
    while (box->ItemCount() > 0) {
        EXPECT_FALSE(shed->TryOrderSupplies(BoxOf(kFlour), 2, now));
        ASSERT_TRUE(box->TryCollectSupply(player, now, rewards));
    }
    EXPECT_TRUE(shed->ResourcesBoxes()[0]->IsBlank());
    EXPECT_TRUE(shed->TryOrderSupplies(BoxOf(kFlour), 2, now));
    // Five fun less one for each of the three accepted orders leaves two, so the refused orders
    // cost nothing.
    EXPECT_EQ(player.GetItemCount(kFun), 2);
}

TEST_F(SupplyShedTest, ASkipDeliversAtOnceAndIsPaidOnce) {
    Give(kFun);
    player.SetPromoCash(10);
    shed->TryOrderSupplies(BoxOf(kFlour), 1, now);
    EXPECT_TRUE(shed->IsActive(now));
    EXPECT_TRUE(shed->ResourcesBoxes()[1]->TrySkipOrderCooldown(player, now));
    // The first skip left no cooldown to pay for, so a second one at the same moment is refused
    // and adds no entry to the journal.
    EXPECT_FALSE(shed->ResourcesBoxes()[1]->TrySkipOrderCooldown(player, now));
    EXPECT_FALSE(shed->IsActive(now));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("OrderBox", "SkipBox"));
}

TEST_F(SupplyShedTest, AStaleRecordGoesOnWorking) {
    // A level below the first still gives a working shed with two slots.
    Read(R"({"levelIndex":-3})");
    EXPECT_EQ(shed->ResourcesBoxes().size(), 2u);

    const std::string timer = R"("appointment":{"startTime":1700000000000,"duration":5})";
    // Of the five entries only the last should survive. The first has no appointment, the second
    // names item 7, the third holds no items and the fourth asks for slot 60.
    Read(R"({"levelIndex":99,"boxes":[{"itemId":41101,"itemCount":1,"slotId":0},
        {"itemId":7,"itemCount":1,"slotId":1,)" +
         timer + R"(},
        {"itemId":41101,"itemCount":0,"slotId":2,)" +
         timer + R"(},
        {"itemId":41101,"itemCount":1,"slotId":60,)" +
         timer + R"(},
        {"itemId":41101,"itemCount":1,"slotId":3,)" +
         timer + "}]}");
    // Level 99 is taken as the last level, which has no next one.
    EXPECT_FALSE(shed->GetNextLevelDescription());
    EXPECT_EQ(shed->GetBoxCount(BoxOf(kFlour)), 1);
    EXPECT_TRUE(shed->ResourcesBoxes()[3]->TryCollectSupply(player, now, rewards));
    // The surviving box held one item, so collecting it leaves every slot blank, the slots of the
    // dropped entries included.
    EXPECT_TRUE(std::ranges::all_of(shed->ResourcesBoxes(), [](const ResourcesBox* box) { return box->IsBlank(); }));
}

TEST_F(SupplyShedTest, EveryRawIngredientCanBeHadFromItsOwnLevel) {
    const auto slots = GameData::Find<ThoughtSlotsItemDescription>(74001);
    // Ingredients made by neither the thought slots nor the shed are passed over. For the others,
    // the level at which the ingredient is asked for must be enough to produce it.
    for (const IngredientItemDescription* ingredient : IngredientDatabase::Instance().ingredientItemDescriptions) {
        SCOPED_TRACE(ingredient->Name());
        const int level = ingredient->GetLevelRequirement();
        if (ingredient->producerId == slots->id) {
            ASSERT_TRUE(slots->FindThoughtDescription(ingredient));
            EXPECT_LE(slots->FindThoughtDescription(ingredient)->GetLevelRequirement(), level);
        } else if (ingredient->producerId == shed->GetItem()->description->id) {
            const ResourcesBoxDescription* box = BoxOf(ingredient->id);
            ASSERT_TRUE(box);
            EXPECT_GT(box->GetMaxBoxCount(level), 0);
            // A box is paid with another ingredient, which must itself be known by that level, or
            // the player could see the box without being able to order it. The chain counts on
            // each box having an item cost that names an ingredient.
            const ItemDescription* price = box->costs->GetCost<ItemCostDescription>()->GetItemDescription();
            EXPECT_LE(As<IngredientItemDescription>(price)->GetLevelRequirement(), level);
        }
    }
}

}  // namespace
