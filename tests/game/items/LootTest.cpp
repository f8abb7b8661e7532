/*
 * Checks loot on its way from XML tables to the player's balance and out to saves. Tables are
 * parsed from short strings of entries and rolled into reward lists, which are shown as text so
 * that one comparison covers kinds, amounts and order. Other tests build Loots by hand and follow
 * them through splitting into pieces, pending credit, merging, multiplying, saving and naming.
 * Rolls are random, so the tests that depend on them repeat them often enough to make a chance
 * failure very unlikely.
 */
#include <map>
#include <set>

#include "engine/base/DataError.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextTable.h"
#include "game/items/loot/BucketLootDescription.h"
#include "game/items/loot/LootLevelGroupDescription.h"
#include "game/items/loot/LootUtils.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootCashReward.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/LootMultiplierReward.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "tests/game/items/ItemsFixture.h"

namespace {

class Loot : public ItemsFixture {
protected:
    static Ptr<BucketLootDescription> Table(const std::string& entries) {
        return GameData::Parse<BucketLootDescription>("<loot>" + entries + "</loot>");
    }

    /// "Coin 50, Exp 10".
    static std::string Show(const LootRewards& rewards) {
        Texts shown;
        for (const LootReward* reward : rewards) {
            // The kind comes from the run-time type: LootPromoCashReward becomes "PromoCash". An
            // empty list gives "", which stands for no reward in the cases below.
            const std::string kind = ReplaceAll(ReplaceAll(TypeName(typeid(*reward)), "Loot", ""), "Reward", "");
            shown.push_back(kind + " " + std::to_string(reward->GetCount()));
        }
        return Join(shown, ", ");
    }
};

TEST_F(Loot, ATableGivesAllItsOutcomesAndNoOthersAlsoOnceWrittenBack) {
    // Entries add up, while the choices within one entry exclude each other: the second case gives
    // both its rewards on every roll, the last gives one or the other from its group. A lone
    // choice is taken even at weight 0, but two choices of weight 0 give nothing. A minimum above
    // the maximum wins, 7 over 3.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {R"(<entry/><entry chance="-1"><coin min="1"/></entry><entry><guildTrophy/></entry>)", {""}},
        {R"(<entry><exp max="4" weight="0"/></entry><entry><cash min="7" max="3"/></entry>)", {"Exp 4, PromoCash 7"}},
        {R"(<entry><paidCash min="0" max="2"/></entry>)", {"PaidCash 0", "PaidCash 1", "PaidCash 2"}},
        {R"(<entry><coin weight="0"/><exp weight="0"/></entry>)", {""}},
        {R"(<entry chance="50"><item itemId="9001" count="2"/></entry>)", {"", "Item 2"}},
        {R"(<entry><item itemId="424242"/></entry>)", {""}},
        {R"(<entry><coin weight="0"/><group><exp min="1"/><multiplier/></group></entry>)", {"Exp 1", "Multiplier 1"}},
    };
    for (const auto& [entries, expected] : cases) {
        // Writing the table out and parsing it again sends every case through both the writer and
        // the reader before it is rolled.
        const auto table = GameData::Parse<LootDescription>(GameData::Write(*Table(entries), "loot"));
        std::set<std::string> outcomes;
        // With two equally likely outcomes, 100 rolls miss one of them about once in 2^99 runs.
        for (int roll = 0; roll < 100; ++roll) {
            outcomes.insert(Show(table->CreateLootRewards()));
        }
        EXPECT_EQ(outcomes, expected) << entries;
    }
}

TEST_F(Loot, WeightsSetTheOdds) {
    const auto table = Table(R"(<entry><coin min="1"/><exp min="1" weight="3"/></entry>)");
    std::map<std::string, int> times;
    for (int roll = 0; roll < 2000; ++roll) {
        ++times[Show(table->CreateLootRewards())];
    }
    // The coin's weight defaults to 1 against 3, so it should come up in a quarter of 2000 rolls,
    // 500. The standard deviation is about 19, so the margin of 80 is some four deviations wide.
    EXPECT_NEAR(times["Coin 1"], 500, 80);
}

TEST_F(Loot, ATableCanBeInspectedWithoutRollingIt) {
    const auto table = Table(R"(<entry chance="0"><cash min="2"/><group><item itemId="9001" count="4"/></group></entry>
                                <entry><paidCash min="3" rare="true"/></entry>)");
    // Inspection ignores chances: the 2 cash from the entry with chance 0 and the 3 paid cash make
    // 5.
    EXPECT_EQ(LootUtils::GetCash(table), 5);
    EXPECT_EQ(LootUtils::GetCoin(table), 0);
    EXPECT_EQ(LootDescriptionHelper::GetItemCount(table), 4);
    EXPECT_EQ(table->GetPossibleItem(), Kind(kTicket));
    // For paid cash the kind decides, not the amount: 99 matches an entry that gives 3.
    EXPECT_TRUE(table->ContainsReward(Make<LootPaidCashReward>(99)));
    EXPECT_FALSE(table->ContainsReward(Make<LootItemReward>(Kind(kTicket), 4)));
    EXPECT_EQ(GameData::Differences(*table, *Table("")).back(),
              "loot: NO LOOT -> chance: 100\nPaid cash: 3-3 / weight: 1 / is rare");
}

TEST_F(Loot, IsFoundByIdOrByLevel) {
    const auto linked = Lootable::ParseXml(XmlElement::Parse(R"(<owner lootId="9300"><loot/></owner>)"));
    // The id is looked up when loot is created, so an owner can be parsed before its loot is
    // loaded. The empty loot element inside the owner does not stand in for it.
    EXPECT_FALSE(linked->CreateLoots());
    GameData::Load(R"(<loot id="9300"><entry><coin min="8"/></entry></loot>)");
    EXPECT_EQ(Show(linked->CreateLoots()->rewards), "Coin 8");
    EXPECT_FALSE(Lootable::ParseXml(XmlElement::Parse(R"(<owner lootId="0"/>)")));

    const auto group =
        GameData::Parse<LootLevelGroupDescription>(R"(<g><loot level="10"/><loot level="1"/><loot level="5"/></g>)");
    // The entries are listed out of order on purpose of the lookup: 3 lies as far from 1 as from 5
    // and gets the lower, while 0 and 12 fall outside the range and get the nearest end.
    for (const auto& [level, closest] : {std::pair{0, 1}, {3, 1}, {5, 5}, {7, 5}, {12, 10}}) {
        EXPECT_EQ(group->FindClosestEntry(level)->level, closest);
    }
}

TEST_F(Loot, PiecesAreCreditedAtOnceAndHeldBackUntilApplied) {
    std::vector<std::pair<int, int>> earnedAndOwned;
    GameEventManager::Instance()->CoinEarnedEvent.Subscribe(
        this, [&](int amount) { earnedAndOwned.emplace_back(amount, player.Coins()); });
    Loots loots({Make<LootCoinReward>(120), Make<LootExpReward>(25), Make<LootItemReward>(Kind(kTicket), 2)});
    const LootRewards pieces = loots.CreateRewardletRewards(player, nullptr);
    // Coins split into pieces of at most 50, experience into pieces of at most 10, and items into
    // single ones; the last piece carries the remainder.
    EXPECT_EQ(Show(pieces), "Coin 50, Coin 50, Coin 20, Exp 10, Exp 10, Exp 5, Item 1, Item 1");
    EXPECT_TRUE(loots.AddPendingRewardsToPlayer(player, nullptr).empty());
    EXPECT_EQ(player.GetItemCountFromPendingLootRewards(kTicket), 2);

    player.ApplyLootReward(pieces[0]);
    // Applying the same piece again has no effect. The pending total drops once, from 120 to 70,
    // and the balance stays at 120 because it was credited in advance.
    player.ApplyLootReward(pieces[0]);
    EXPECT_EQ(player.Coins(), 120);
    EXPECT_EQ(player.GetTotalValueFromPendingLootRewards(typeid(LootCoinReward)), 70);

    Loots({Make<LootCoinReward>(5)}).AddToPlayer(player, nullptr);
    // Pending coins are announced before they reach the balance, so the listener sees 0. Coins
    // added directly are announced afterwards, so it sees 120 + 5 = 125.
    EXPECT_EQ(earnedAndOwned, (decltype(earnedAndOwned){{120, 0}, {5, 125}}));
}

TEST_F(Loot, MergesAndMultiplies) {
    Loots loots({Make<LootCoinReward>(5), Make<LootMultiplierReward>(2), Make<LootPaidCashReward>(kMost)});
    Make<LootCoinReward>(5)->MergeToList(loots.rewards);
    // Promotional and paid cash are different kinds, so this becomes an entry of its own.
    Make<LootPromoCashReward>(1)->MergeToList(loots.rewards);
    // A factor of 0 changes nothing; it does not empty the list.
    loots.Multiply(0);
    loots.Multiply(3);
    // The merged 10 coins become 30, and paid cash stays at the largest int instead of
    // overflowing. A multiplier keeps its count and factor and is repeated instead: two copies are
    // appended, making three.
    EXPECT_EQ(Show(loots.rewards),
              "Coin 30, Multiplier 1, PaidCash 2147483647, PromoCash 3, Multiplier 1, Multiplier 1");
    EXPECT_EQ(As<LootMultiplierReward>(loots.rewards.back())->factor, 2);
}

TEST_F(Loot, SavedListsLeaveOutWhatCannotBeReadBack) {
    Loots loots({Make<LootPaidCashReward>(1), Make<LootCoinReward>(2), Make<LootExpReward>(3),
                 Make<LootPromoCashReward>(4), Make<LootItemReward>(Kind(kKey), 5), Make<LootMultiplierReward>(6)});
    const Ptr<LootsNode> record = Utils::JsonNode::Create<LootsNode>(loots.WriteSaveData()->ToJSONString());
    // A reward kind that cannot be restored and a null entry are put in front, and reading must
    // skip both without losing those behind them.
    record->rewards.insert(record->rewards.begin(), {Make<LootHeatRewardNode>(), nullptr});
    Loots read;
    read.ReadSaveData(*record);
    EXPECT_EQ(read.WriteSaveData()->ToJSONString(), loots.WriteSaveData()->ToJSONString());
    EXPECT_EQ(Loots::WriteLootsNode({})->ToJSONString(), "{}");

    BinaryWriter writer;
    loots.WriteSaveData(writer);
    // A single reward is written straight after the list, so the list must be read first to leave
    // the reader at its start. It is paid cash, which cannot be read back and throws.
    LootReward::WriteReward(*loots.rewards[0], writer);
    BinaryReader reader(writer.Bytes());
    // Reading replaces what `read` already held from the record; otherwise the three rewards would
    // appear twice.
    read.ReadSaveData(reader);
    EXPECT_EQ(Show(read.rewards), "Coin 2, Exp 3, Item 5");
    EXPECT_THROW(LootReward::ReadReward(reader), DataError);
}

TEST_F(Loot, ARewardOfAnUnknownItemDoesNothing) {
    const auto record = Make<LootItemRewardNode>();
    record->id = 424242;
    record->count = 2;
    // The unknown id still yields a reward object, so its methods must cope without an item
    // description: they return nothing, and writing it gives no record.
    const Ptr<LootReward> reward = LootReward::ReadReward(record);
    GameEventManager::Instance()->ItemEarnedEvent.Subscribe(this, [](ItemDescription*, int) { ADD_FAILURE(); });
    Loots({reward}).AddPendingRewardsToPlayer(player, nullptr);
    EXPECT_EQ(player.GetItemCountFromPendingLootRewards(424242), 0);
    EXPECT_FALSE(reward->GetName());
    EXPECT_FALSE(reward->CreateIcon(nullptr));
    EXPECT_FALSE(reward->GetRewardletTarget());
    EXPECT_FALSE(LootReward::WriteReward(reward));
}

TEST_F(Loot, EveryKindHasANameAndIcons) {
    // Names come from the text table, so the language must be set before they are asked for.
    TextTable::SetLanguage("English");
    const std::tuple<Ptr<LootReward>, const char*, const char*> cases[] = {
        {Make<LootCoinReward>(120), "120 Coins", "Coins"},
        {Make<LootExpReward>(25), "25 XP", "XP"},
        {Make<LootPromoCashReward>(3), "3 Gems", "Gems"},
        {Make<LootItemReward>(Kind(145002), 1), "Gold Voucher", "Gold Voucher"},
        {Make<LootItemReward>(Kind(145002), 2), "2 × Gold Voucher", "Gold Voucher"},
        {Make<LootMultiplierReward>(2), "Free Spin", "Free Spin"},
    };
    for (const auto& [reward, name, bareName] : cases) {
        EXPECT_EQ(reward->GetName(), name);
        EXPECT_EQ(reward->GetNameWithoutCount(), bareName);
        EXPECT_TRUE(reward->CreateIcon(nullptr) && reward->CreateRewardletIcon(nullptr)) << name;
    }
}

/// Spanish writes "120 monedas", and the name alone, on a line of its own in a tooltip or under a prize, still starts
/// with a capital, as the English one does.
TEST_F(Loot, ANameWithoutItsAmountStartsWithACapital) {
    TextTable::SetLanguage("Spanish");
    const std::tuple<Ptr<LootReward>, const char*, const char*> cases[] = {
        {Make<LootCoinReward>(120), "120 monedas", "Monedas"},
        {Make<LootPromoCashReward>(3), "3 gemas", "Gemas"},
    };
    for (const auto& [reward, name, bareName] : cases) {
        EXPECT_EQ(reward->GetName(), name);
        EXPECT_EQ(reward->GetNameWithoutCount(), bareName);
    }
    // The language is shared by all tests, so it is set back here. A failed EXPECT does not leave
    // the test, so this line is still reached.
    TextTable::SetLanguage("English");
}

}  // namespace
