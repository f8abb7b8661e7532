#include "game/items/rewards/LootCoinReward.h"

#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/flying/FlyTargets.h"

namespace {

constexpr LootCurrencyReward::Look kCoins{
    .nameText = "GoldAmount",
    .iconTemplate = "UI/icons/CoinIcon",
    .rewardletTemplate = "Resource/coin",
    .flyTarget = &CoinFlyTarget::Target,
    .sound = &GameSounds::collectCoin,
    .currency = DeltaDnaVirtualResourceName::Coin,
};

}  // namespace

LootCoinReward::LootCoinReward(int amount) : LootCurrencyReward(amount, kCoinsPerRewardlet, kCoins) {}

void LootCoinReward::AddToPlayer(LocalPlayer& player) {
    player.AddCoins(amount);
}

void LootCoinReward::NotifyEarned(GameEventManager& events) const {
    events.NotifyCoinEarned(amount);
}

Ptr<LootValueRewardNode> LootCoinReward::WriteLootValueRewardNode() const {
    return Make<LootCoinRewardNode>();
}
