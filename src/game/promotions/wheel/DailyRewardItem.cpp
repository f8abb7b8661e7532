/*
 * Keeps the state of the daily wheel and carries out its operations: buying a spin, drawing the
 * rewards on show and granting what the wheel landed on. A spin is either held, through a purchase
 * or a multiplier, or it is the day's free one, and a held spin is used first. Both ways of ending
 * a spin go through RegisterSpin, which must still see the old held flag and multiplier, so these
 * change only after it. Events fire last, when listeners can read the finished state.
 */
#include "game/promotions/wheel/DailyRewardItem.h"

#include <algorithm>

#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/chefchallenge/LootHeatReward.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/items/rewards/LootCashReward.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/LootMultiplierReward.h"
#include "game/items/rewards/Loots.h"
#include "game/promotions/wheel/DailyRewardItemDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/PromotionNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"

namespace {

// Whole UTC days, with the time of day cut off. 23:59 and 00:01 two minutes later therefore lie
// one day apart, while 00:01 and 23:59 of the same date count as equal.
std::int64_t DaysSinceEpoch(DateTime time) {
    return (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerDay;
}

}  // namespace

DailyRewardItem::DailyRewardItem(DailyRewardItemDescription* description)
    : BaseItem(description), dailyRewardItemDescription(description) {}

DailyRewardItem* DailyRewardItem::FindOrAdd(LocalPlayer* player) {
    const auto* description = DescriptionDatabase::FindDescription<DailyRewardItemDescription>();
    return player && description ? As<DailyRewardItem>(player->FindOrAddItem(description)) : nullptr;
}

bool DailyRewardItem::HasFreeSpin() const {
    // A new item starts at the epoch and so has its free spin at once. The comparison is strict: a
    // clock set back to before the last free spin gives none.
    return DaysSinceEpoch(NowUtc()) > DaysSinceEpoch(freeSpinTime);
}

DateTime DailyRewardItem::GetMidnight() const {
    return NowUtc().Date().AddDays(1).WithKind(DateTimeKind::Utc);
}

// The number of counted spins is the index into the prices, and the last price holds for all
// further spins. With three prices, a count of 1 after the free spin gives the second, and a count
// of 5 is clamped to index 2, the third.
AmountCostDescription* DailyRewardItem::GetCostToSpin() const {
    const auto& spins = dailyRewardItemDescription->spins;
    if (spins.empty()) {
        return nullptr;
    }
    // A saved count below zero would otherwise point before the first price.
    const int index = std::clamp(spinCount, 0, static_cast<int>(spins.size()) - 1);
    return spins[index]->GetCost();
}

bool DailyRewardItem::PurchaseSpin() {
    const auto event = Make<GemSpendAnalyticsEvent>(Owner(), GemSpendGameAction::DailyRewardExtraSpin,
                                                    GemSpendType::ExtraSpin, GemSpendGameFeature::DailyReward);
    // The held spin is a flag and not a count, so a second purchase before it is used would take
    // the cost and add nothing.
    if (hasSpin) {
        return false;
    }
    AmountCostDescription* cost = GetCostToSpin();
    if (!cost || !cost->TryDeductFromPlayer(*Owner(), 1, event)) {
        return false;
    }
    hasSpin = true;
    ValidationManager::Instance()->PurchaseDailySpin();
    event->Send();
    SpinPurchaseEvent.Fire();
    return true;
}

const LootRewards& DailyRewardItem::GetRewardsForLevel() {
    const int level = Owner()->LevelNumber();
    const DateTime midnight = GetMidnight();
    // The stored time is the end of the day the rewards were drawn for. Rewards drawn on the 3rd
    // store the start of the 4th; on the 4th the next midnight is the start of the 5th, which is
    // later, so they are drawn again. A redraw refills the same list, so a reference returned
    // earlier shows the new rewards.
    if (lastLevel != level || lastRewardRefresh < midnight) {
        lastRewardRefresh = midnight;
        CreateRewardsForLevel(level);
    }
    return rewards;
}

void DailyRewardItem::CreateRewardsForLevel(int level) {
    lastLevel = level;
    rewards.clear();
    // The game data set the number of slots: the loop ends at the first slot that yields no
    // reward. A gap at slot 4 would leave a wheel of three, even if slot 5 had candidates.
    for (int slot = 1;; ++slot) {
        Ptr<LootReward> reward = GetRandomRewardInSlot(slot, level);
        if (!reward) {
            return;
        }
        rewards.push_back(reward);
    }
}

Ptr<LootReward> DailyRewardItem::GetRandomRewardInSlot(int slot, int level) const {
    // The two lists run in parallel, so the index picked from the weights also names the
    // candidate. Candidates that weigh nothing at this level are left out, and a slot with no
    // others yields null.
    std::vector<DailyRewardSlotRewardDescription*> candidates;
    std::vector<int> weights;
    for (DailyRewardSlotRewardDescription* candidate : dailyRewardItemDescription->slotRewards) {
        const int weight = candidate->GetWeightAtLevel(level);
        if (candidate->ContainsSlot(slot) && weight > 0) {
            candidates.push_back(candidate);
            weights.push_back(weight);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[Utils::RandomUtils::PickRandomWeightEntry(weights)]->CreateReward();
}

void DailyRewardItem::AddMultiplierReward(LootMultiplierReward& reward) {
    RegisterSpin();
    hasSpin = true;
    // The new factor replaces the old one: landing on a factor of 3 while holding 2 gives 3, not
    // 6.
    multiplier = reward.factor;
    ValidationManager::Instance()->ClaimMultiplierDailyReward(LootReward::WriteReward(&reward));
}

// Builds a new reward and leaves the one on the wheel unchanged: 50 coins at factor 2 become 100.
// Cash is granted as promo cash. Kinds other than coins, cash and items give null, and the caller
// then adds no prize.
Ptr<LootReward> DailyRewardItem::MultipliedPrize(const LootReward& prize, int factor) {
    const int count = prize.GetCount() * factor;
    if (As<const LootCoinReward>(&prize)) {
        return Make<LootCoinReward>(count);
    }
    if (As<const LootCashReward>(&prize)) {
        return Make<LootPromoCashReward>(count);
    }
    if (const auto* item = As<const LootItemReward>(&prize)) {
        return Make<LootItemReward>(item->itemDescription, count);
    }
    return nullptr;
}

void DailyRewardItem::AddPrizeToPlayer(const LootReward& prize, DateTime now, Ptr<LootReward>& prizeReward,
                                       LootRewards& otherRewards) {
    // Copied because the multiplier is reset below, while the prize, the heat and the analytics
    // all depend on this spin's factor. A heat of 5 at factor 2 grants 10.
    const int factor = multiplier;
    prizeReward = MultipliedPrize(prize, factor);
    const auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::dailyRewardSpin, Owner());
    event->AddParam(AnalyticsEventParameter::spinType, factor > 1 ? "DOUBLE" : "NORMAL");
    if (prizeReward) {
        Loots(LootRewards{prizeReward}).AddPendingRewardsToPlayer(*Owner(), event);
    }

    otherRewards.clear();
    if (const DailyRewardItemDescription* wheel = As<DailyRewardItemDescription>(description);
        wheel && wheel->heat > 0) {
        otherRewards.push_back(Make<LootHeatReward>(wheel->heat * factor));
        Owner()->AddPendingLootRewards(otherRewards);
    }
    // Quest rewards are kept apart from the heat because the journal entry below takes them alone;
    // the caller gets both together.
    LootRewards questRewards;
    if (QuestItem* quests = Owner()->GetQuestItem()) {
        quests->NotifyTaskAction(QuestTaskAction::CollectDailyReward, now, questRewards);
        Owner()->AddPendingLootRewards(questRewards);
    }
    otherRewards.insert(otherRewards.end(), questRewards.begin(), questRewards.end());

    RegisterSpin();
    hasSpin = false;
    multiplier = 1;
    event->Send();
    ValidationManager::Instance()->ClaimDailyReward(LootReward::WriteReward(prizeReward),
                                                    Loots::WriteLootsNode(questRewards));
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyDailyRewardClaimed();
    }
    SpinEvent.Fire();
}

// Without a held spin this was the free one, which starts a new day's count at 0. A spin made
// under a multiplier is not counted, so a free spin that lands on the multiplier and the prize
// spin after it together count 1 and raise the price once.
void DailyRewardItem::RegisterSpin() {
    if (!hasSpin) {
        freeSpinTime = NowUtc();
        spinCount = 0;
    }
    if (multiplier <= 1) {
        ++spinCount;
    }
}

void DailyRewardItem::WriteSaveDataImpl(BinaryWriter& writer) {
    writer.WriteInt32(spinCount);
    writer.WriteString(freeSpinTime.ToXml());
    SerializerUtils::WriteDummySerializerHeader(writer);
}

void DailyRewardItem::ReadSaveDataImpl(BinaryReader& reader) {
    spinCount = reader.ReadInt32();
    // An unreadable time falls back to the epoch, which makes the free spin available.
    freeSpinTime = DateTime::ParseXml(reader.ReadString()).value_or(DateTime::UnixEpoch()).WithKind(DateTimeKind::Utc);
    // The drawn rewards are not saved. Setting the refresh time back to the last free spin puts it
    // before the next midnight, so the first request after loading draws new ones.
    lastRewardRefresh = freeSpinTime;
    SerializerUtils::ReadDummySerializerHeader(reader);
}

Ptr<ItemNode> DailyRewardItem::WriteSaveDataImpl() {
    const auto node = Make<DailyRewardItemNode>();
    node->spinCount = spinCount;
    node->freeSpinTime = Utils::JsonSaveUtils::WriteDateTime(freeSpinTime);
    node->multiplier = multiplier;
    node->hasSpin = hasSpin;
    return node;
}

void DailyRewardItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<DailyRewardItemNode>(&record);
    if (!node) {
        return;
    }
    spinCount = node->spinCount;
    freeSpinTime = Utils::JsonSaveUtils::ReadDateTime(node->freeSpinTime);
    lastRewardRefresh = freeSpinTime;
    // A record from before the multiplier knew no factor.
    multiplier = std::max(node->multiplier, 1);
    hasSpin = node->hasSpin;
}
