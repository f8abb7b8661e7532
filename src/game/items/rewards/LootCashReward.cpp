/*
 * Defines paid and promo cash as two settings of the same currency reward. Name, icon, fly target,
 * sound and analytics currency are shared, so the player sees no difference. What differs is how
 * the player is credited, which earned event is sent and which record node is made.
 */
#include "game/items/rewards/LootCashReward.h"

#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/flying/FlyTargets.h"

namespace {

// Takes only the three parts that differ, so a change to the shared look reaches both kinds
// together.
constexpr LootCurrencyReward::Kind Cash(void (LocalPlayer::*add)(int), void (GameEventManager::*notifyEarned)(int),
                                        Ptr<LootValueRewardNode> (*newNode)()) {
    return {
        .nameText = "DiamondAmount",
        .iconTemplate = "UI/icons/CashIcon",
        .rewardletTemplate = "Resource/diamond",
        .flyTarget = &CashFlyTarget::Target,
        .sound = &GameSounds::collectGem,
        .currency = DeltaDnaVirtualResourceName::Gem,
        .add = add,
        .notifyEarned = notifyEarned,
        .newNode = newNode,
    };
}

constexpr LootCurrencyReward::Kind kPaidCash =
    Cash(&LocalPlayer::AddPaidCash, &GameEventManager::NotifyPaidCashEarned,
         []() -> Ptr<LootValueRewardNode> { return Make<LootPaidCashRewardNode>(); });

constexpr LootCurrencyReward::Kind kPromoCash =
    Cash(&LocalPlayer::AddPromoCash, &GameEventManager::NotifyPromoCashEarned,
         []() -> Ptr<LootValueRewardNode> { return Make<LootPromoCashRewardNode>(); });

}  // namespace

LootPaidCashReward::LootPaidCashReward(int amount) : LootCashReward(amount, CASH_PER_REWARDLET, kPaidCash) {}

LootPromoCashReward::LootPromoCashReward(int amount) : LootCashReward(amount, CASH_PER_REWARDLET, kPromoCash) {}
