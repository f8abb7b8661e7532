#include "game/items/rewards/LootCashReward.h"

#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/flying/FlyTargets.h"

void LootCashReward::SetEarnEventParameters(AnalyticsEvent* event) const {
    AddEarnedCurrency(event, DeltaDnaVirtualResourceName::Gem);
}

SceneObject* LootCashReward::CreateIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("UI/icons/CashIcon", container);
}

SceneObject* LootCashReward::CreateRewardletIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("Resource/diamond", container);
}

SceneObject* LootCashReward::GetRewardletTarget() const {
    return CashFlyTarget::Target();
}

Sound* LootCashReward::GetRewardletAudioClip() const {
    const GameSounds* sounds = GameSounds::Instance();
    return sounds ? sounds->collectGem.Get() : nullptr;
}

void LootPaidCashReward::AddToPlayer(LocalPlayer& player) {
    player.AddPaidCash(amount);
}

void LootPaidCashReward::NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* event) const {
    SetEarnEventParameters(event);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyPaidCashEarned(amount);
    }
}

Ptr<LootValueRewardNode> LootPaidCashReward::WriteLootValueRewardNode() const {
    return Make<LootPaidCashRewardNode>();
}

void LootPromoCashReward::AddToPlayer(LocalPlayer& player) {
    player.AddPromoCash(amount);
}

void LootPromoCashReward::NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* event) const {
    SetEarnEventParameters(event);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyPromoCashEarned(amount);
    }
}

Ptr<LootValueRewardNode> LootPromoCashReward::WriteLootValueRewardNode() const {
    return Make<LootPromoCashRewardNode>();
}
