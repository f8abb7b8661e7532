/*
 * Describes coins as a setting of the general currency reward: what they look and sound like,
 * where their icons fly, and which player, event and record functions they use. The constructor
 * only passes this on with the amount and the number of coins per icon.
 */
#include "game/items/rewards/LootCoinReward.h"

#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/flying/FlyTargets.h"

namespace {

constexpr LootCurrencyReward::Kind kCoins{
    .nameText = "GoldAmount",
    .iconTemplate = "UI/icons/CoinIcon",
    .rewardletTemplate = "Resource/coin",
    .flyTarget = &CoinFlyTarget::Target,
    .sound = &GameSounds::collectCoin,
    .currency = DeltaDnaVirtualResourceName::Coin,
    .add = &LocalPlayer::AddCoins,
    .notifyEarned = &GameEventManager::NotifyCoinEarned,
    .newNode = []() -> Ptr<LootValueRewardNode> { return Make<LootCoinRewardNode>(); },
};

}  // namespace

LootCoinReward::LootCoinReward(int amount) : LootCurrencyReward(amount, COINS_PER_REWARDLET, kCoins) {}
