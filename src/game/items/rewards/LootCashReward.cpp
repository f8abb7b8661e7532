#include "game/items/rewards/LootCashReward.h"

#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/flying/FlyTargets.h"

namespace {

constexpr LootCurrencyReward::Look kCash{
    .nameText = "DiamondAmount",
    .iconTemplate = "UI/icons/CashIcon",
    .rewardletTemplate = "Resource/diamond",
    .flyTarget = &CashFlyTarget::Target,
    .sound = &GameSounds::collectGem,
    .currency = DeltaDnaVirtualResourceName::Gem,
};

}  // namespace

LootCashReward::LootCashReward(int amount) : LootCurrencyReward(amount, kCashPerRewardlet, kCash) {}

void LootPaidCashReward::AddToPlayer(LocalPlayer& player) {
    player.AddPaidCash(amount);
}

void LootPaidCashReward::NotifyEarned(GameEventManager& events) const {
    events.NotifyPaidCashEarned(amount);
}

Ptr<LootValueRewardNode> LootPaidCashReward::WriteLootValueRewardNode() const {
    return Make<LootPaidCashRewardNode>();
}

void LootPromoCashReward::AddToPlayer(LocalPlayer& player) {
    player.AddPromoCash(amount);
}

void LootPromoCashReward::NotifyEarned(GameEventManager& events) const {
    events.NotifyPromoCashEarned(amount);
}

Ptr<LootValueRewardNode> LootPromoCashReward::WriteLootValueRewardNode() const {
    return Make<LootPromoCashRewardNode>();
}
