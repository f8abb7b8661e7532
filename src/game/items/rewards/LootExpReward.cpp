/*
 * Fills in the currency table for experience and hands it to the base constructor. The base keeps
 * a reference and no copy, so the table sits at namespace scope, where it lasts as long as the
 * program.
 */
#include "game/items/rewards/LootExpReward.h"

#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/flying/FlyTargets.h"

namespace {

constexpr LootCurrencyReward::Kind kExperience{
    .nameText = "XPAmount",
    .iconTemplate = "UI/icons/ExpIcon",
    .rewardletTemplate = "Resource/xp",
    .flyTarget = &ExpFlyTarget::Target,
    .sound = &GameSounds::collectXP,
    .currency = DeltaDnaVirtualResourceName::XP,
    .add = &LocalPlayer::AddExp,
    .notifyEarned = &GameEventManager::NotifyExpEarned,
    .newNode = []() -> Ptr<LootValueRewardNode> { return Make<LootExpRewardNode>(); },
};

}  // namespace

LootExpReward::LootExpReward(int amount) : LootCurrencyReward(amount, EXP_PER_REWARDLET, kExperience) {}
