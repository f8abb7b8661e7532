#include "game/items/rewards/LootCoinReward.h"

#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/flying/FlyTargets.h"

void LootCoinReward::SetEarnEventParameters(AnalyticsEvent* event) const {
    AddEarnedCurrency(event, DeltaDnaVirtualResourceName::Coin);
}

SceneObject* LootCoinReward::CreateIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("UI/icons/CoinIcon", container);
}

SceneObject* LootCoinReward::CreateRewardletIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("Resource/coin", container);
}

SceneObject* LootCoinReward::GetRewardletTarget() const {
    return CoinFlyTarget::Target();
}

Sound* LootCoinReward::GetRewardletAudioClip() const {
    const GameSounds* sounds = GameSounds::Instance();
    return sounds ? sounds->collectCoin.Get() : nullptr;
}

void LootCoinReward::AddToPlayer(LocalPlayer& player) {
    player.AddCoins(amount);
}

void LootCoinReward::NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* event) const {
    SetEarnEventParameters(event);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyCoinEarned(amount);
    }
}

Ptr<LootValueRewardNode> LootCoinReward::WriteLootValueRewardNode() const {
    return Make<LootCoinRewardNode>();
}
