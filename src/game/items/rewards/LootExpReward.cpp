#include "game/items/rewards/LootExpReward.h"

#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/flying/FlyTargets.h"

namespace {

constexpr LootCurrencyReward::Look kExperience{
    .nameText = "XPAmount",
    .iconTemplate = "UI/icons/ExpIcon",
    .rewardletTemplate = "Resource/xp",
    .flyTarget = &ExpFlyTarget::Target,
    .sound = &GameSounds::collectXP,
    .currency = DeltaDnaVirtualResourceName::XP,
};

}  // namespace

LootExpReward::LootExpReward(int amount) : LootCurrencyReward(amount, kExpPerRewardlet, kExperience) {}

void LootExpReward::AddToPlayer(LocalPlayer& player) {
    player.AddExp(amount);
}

void LootExpReward::NotifyEarned(GameEventManager& events) const {
    events.NotifyExpEarned(amount);
}

Ptr<LootValueRewardNode> LootExpReward::WriteLootValueRewardNode() const {
    return Make<LootExpRewardNode>();
}
