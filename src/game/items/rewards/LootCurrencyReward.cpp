#include "game/items/rewards/LootCurrencyReward.h"

#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/quests/GameEventManager.h"

LootCurrencyReward::LootCurrencyReward(int amount, int valuePerRewardlet, const Look& look)
    : LootValueReward(amount, valuePerRewardlet), look(look) {}

void LootCurrencyReward::SetEarnEventParameters(AnalyticsEvent* event) const {
    AddEarnedCurrency(event, look.currency);
}

void LootCurrencyReward::NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* event) const {
    SetEarnEventParameters(event);
    if (GameEventManager* events = GameEventManager::Instance()) {
        NotifyEarned(*events);
    }
}

SceneObject* LootCurrencyReward::CreateIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject(look.iconTemplate, container);
}

SceneObject* LootCurrencyReward::CreateRewardletIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject(look.rewardletTemplate, container);
}

SceneObject* LootCurrencyReward::GetRewardletTarget() const {
    return look.flyTarget();
}

Sound* LootCurrencyReward::GetRewardletAudioClip() const {
    const GameSounds* sounds = GameSounds::Instance();
    return sounds ? (sounds->*look.sound).Get() : nullptr;
}
