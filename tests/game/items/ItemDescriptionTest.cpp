/*
 * Checks what an item's description decides: its sale price, its components, its discount, the
 * items made from it, and whether the stash counts it or keeps it as an object. Most tests parse a
 * small piece of XML and ask the result one question. The stash tests at the end define a stateful
 * item of their own and follow it through a save.
 */
#include "game/items/ItemCategory.h"
#include "game/items/Stackable.h"
#include "game/items/costs/ItemDiscountDescription.h"
#include "game/items/kinds/ResourcePackDescription.h"
#include "game/items/kinds/StashItem.h"
#include "game/items/references/InitialItemsDescription.h"
#include "game/items/references/ItemIdsDescription.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/server/records/WorldNodes.h"
#include "tests/game/items/ItemsFixture.h"

namespace {

using ItemDescriptions = ItemsFixture;

TEST_F(ItemDescriptions, TheSalePriceFollowsTheCostUnlessItIsGiven) {
    // A given price wins, and -1 makes the item unsellable, which reads as 0. Otherwise the cost
    // decides: 3 cash alone are worth 300, but beside 10 coins they add nothing and the result is
    // 0.
    const std::pair<const char*, int> cases[] = {
        {R"(<i sellCoins="-1"><cost><coin amount="900"/></cost></i>)", 0},
        {R"(<i sellCoins="12"/>)", 12},
        {R"(<i><cost><coin amount="30"/></cost></i>)", 1},
        {R"(<i><cost><cash amount="3"/><coin amount="10"/></cost></i>)", 0},
        {R"(<i><cost><cash amount="3"/></cost></i>)", 300},
        {"<i/>", 0},
    };
    for (const auto& [xml, coins] : cases) {
        EXPECT_EQ(GameData::Parse<ItemDescription>(xml)->GetSellCoins(), coins) << xml;
    }
}

TEST_F(ItemDescriptions, ImplicitComponentsStayAheadOfThoseRead) {
    ItemDescription description;
    // Added before the XML is read, and expected to keep its place in front. The unknown element
    // leaves no gap, so the sticker comes second.
    auto* implicit = description.AddItemComponentDescription<StackableDescription>(4);
    description.InitializeFromXml(XmlElement::Parse(R"(<i><components><what/><sticker id="3"/></components></i>)"));
    ASSERT_EQ(description.ComponentDescriptions().size(), 2u);
    EXPECT_EQ(description.ComponentDescriptions()[0], implicit);
    EXPECT_EQ(description.ComponentDescriptions()[1]->itemDescription, &description);
    EXPECT_EQ(description.GetNextImplicitComponentId(), 10005);
}

TEST_F(ItemDescriptions, AreWrittenBackAndCompared) {
    const auto copy = GameData::Parse<ItemDescription>(GameData::Write(*Kind(kKey), "currency"));
    EXPECT_EQ(copy->GetItemComponentDescription<StackableDescription>()->maxCount, 5);
    const auto older = GameData::Parse<ItemDescription>(R"(<i name="Key" sellCoins="-1"/>)");
    // The first argument is the newer side, so the lines read from older to newer. The name is the
    // same in both and is not listed.
    EXPECT_EQ(GameData::Differences(*copy, *older),
              (Texts{"sellCoins: UNSELLABLE -> 0", "cost: NOT IN SHOP -> Cash: 1 - Coin: 10",
                     "componentList: NULL -> StackableDescription"}));
}

TEST_F(ItemDescriptions, ADiscountAppliesOnlyOnceItIsSwitchedOn) {
    GameData::Load(R"(<itemDiscount id="9100" itemId="9003"><cost><coin amount="60"/></cost></itemDiscount>)");
    EXPECT_EQ(Kind(kStatue)->GetCoinCost(), 100);
    // Loading the discount changes nothing yet; the price drops from 100 to 60 only with this
    // call.
    Kind(kStatue)->UpdateItemDiscount(DateTime(2030, 1, 1));
    EXPECT_EQ(Kind(kStatue)->GetCoinCost(), 60);
}

TEST_F(ItemDescriptions, ReferencesMakeItemsInTheirStartingState) {
    const auto items = GameData::Parse<InitialItemsDescription>(R"(<i>
        <resource itemId="9002" count="9"/><what/><itemReference itemId="12001"/>
        <initialPlayerProperties itemId="9003"/><resource itemId="9003" count="4"/></i>)")
                           ->CreateItems();
    // Five elements give four items, because the unknown one is left out altogether. A reference
    // that cannot be met keeps its place as null instead: 12001 is no item, and 9003 holds no
    // player properties. Code that walks the list has to expect such nulls.
    ASSERT_EQ(items.size(), 4u);
    // 9 is cut to the limit of 5. The statue asked for 4 times below does not stack and counts as
    // 1.
    EXPECT_EQ(items[0]->GetItemCount(), 5);
    EXPECT_FALSE(items[1]);
    EXPECT_FALSE(items[2]);
    EXPECT_EQ(items[3]->GetItemCount(), 1);
    EXPECT_EQ(items[0]->Clone()->GetItemCount(), 5);
    // Text that is no number becomes 0, so the later ids keep their positions.
    EXPECT_EQ(GameData::Parse<ItemIdsDescription>(R"(<i ids="3,x,7"/>)")->itemIds, (std::vector{3, 0, 7}));
}

TEST_F(ItemDescriptions, APackGrantsItsLootOnceForEachCall) {
    struct Pack : ResourcePackDescription {
        int GetAmount() const override { return 0; }
    };
    const auto pack = GameData::Parse<Pack>(R"(<i><loot><entry><coin min="40"/></entry></loot></i>)");
    EXPECT_TRUE(pack->TryConsume(player, 3, nullptr));
    // The amount of 3 does not multiply the loot, which would make 120. Nothing stays pending, so
    // the coins are applied within the call.
    EXPECT_EQ(player.Coins(), 40);
    EXPECT_TRUE(player.GetPendingLootRewards().empty());
}

TEST(ItemCategories, AnyStandsForAllTheOthers) {
    EXPECT_TRUE(ItemCategoryExtensions::CompareEqual(ItemCategory::Hat, ItemCategory::Any));
    EXPECT_FALSE(ItemCategoryExtensions::CompareEqual(ItemCategory::None, ItemCategory::Hat));
    EXPECT_EQ(ItemCategoryExtensions::Expand(ItemCategory::Any).size(), 22u);
    // None expands to nothing among categories but to one entry among subcategories.
    EXPECT_TRUE(ItemCategoryExtensions::Expand(ItemCategory::None).empty());
    EXPECT_EQ(ItemSubcategoryExtensions::Expand(ItemSubcategory::None).size(), 1u);
}

class Oven : public Item::BaseItem {
public:
    using BaseItem::BaseItem;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override { return Make<BuildingItemNode>(); }
};

// Being stateful makes the stash keep each oven as an object, and being granted to the stash sends
// rewards of this kind there.
class OvenDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override { return Make<Oven>(this); }
    bool IsGrantedToStash() const override { return true; }
    bool IsStateful() const override { return true; }
};

using Stash = ItemsFixture;

TEST_F(Stash, CountsPlainItems) {
    Item::BaseItem* statue = Give(kStatue);
    EXPECT_TRUE(player.StashItem(statue));
    // The statue has already left the player, so it cannot be stashed again.
    EXPECT_FALSE(player.StashItem(statue));
    player.StashNewItem(Kind(kStatue), 1);
    EXPECT_EQ(Reloaded()->GetItemCountInStash(kStatue), 2);
    for (bool isThere : {true, true, false}) {
        // A newly created statue serves to ask for one, since plain items are matched by kind.
        EXPECT_EQ(player.UnstashItem(Kind(kStatue)->CreateItem()), isThere);
    }
    EXPECT_EQ(player.GetItemCount(kStatue), 2);
    EXPECT_FALSE(player.IsItemInStash(kStatue));
}

TEST_F(Stash, KeepsAStatefulItemWholeAcrossAReload) {
    const auto kind = GameData::Parse<OvenDescription>(R"(<i id="9200"><components><stackable/></components></i>)");
    // The reload finds the description by its id, so it must be registered first.
    DescriptionDatabase::RegisterDescription(kind);
    const Ptr<Item::BaseItem> oven = kind->CreateItem();
    // Sets this oven apart from the two that the reward adds with a count of 1.
    oven->GetStackable()->SetCount(42);
    oven->SetUid(17);
    player.StashNewItem(oven);
    Make<LootItemReward>(kind, 2)->AddToPlayer(player);

    const Ptr<LocalPlayer> reloaded = Reloaded();
    EXPECT_EQ(reloaded->GetStatefulItemCountInStash<Oven>([](Oven& item) { return item.GetItemCount() == 1; }), 2);
    Oven* kept = reloaded->PeekStashStatefulItem<Oven>(kind);
    EXPECT_EQ(kept->Owner(), reloaded);
    // This object belongs to the earlier player. A stateful item is matched by identity, so the
    // reloaded stash refuses it although it holds its copy.
    EXPECT_FALSE(reloaded->UnstashItem(oven));
    EXPECT_TRUE(reloaded->UnstashItem(kept));
    EXPECT_EQ(kept->GetItemCount(), 42);
    // Uid 17 is not kept: the item gets a new, negative one on leaving the stash.
    EXPECT_LT(kept->Uid(), 0);
    EXPECT_EQ(reloaded->GetItemCountInStash(kind->id), 2);
}

}  // namespace
