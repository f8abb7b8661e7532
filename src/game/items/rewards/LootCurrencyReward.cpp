/*
 * Carries out a currency reward by following the pointers in its Kind: the player method that
 * credits the amount, the quest event that reports it, and the templates, target and sound of the
 * flight. Crediting and reporting are separate calls, so a caller that wants both must make both.
 */
#include "game/items/rewards/LootCurrencyReward.h"

#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"

LootCurrencyReward::LootCurrencyReward(int amount, int valuePerRewardlet, const Kind& kind)
    : LootValueReward(amount, valuePerRewardlet), kind(kind) {}

void LootCurrencyReward::AddToPlayer(LocalPlayer& player) {
    (player.*kind.add)(amount);
}

void LootCurrencyReward::SetEarnEventParameters(AnalyticsEvent* event) const {
    AddEarnedCurrency(event, kind.currency);
}

void LootCurrencyReward::NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* event) const {
    SetEarnEventParameters(event);
    // The analytics event is already filled by now, so it gets its currency even when there is no
    // event manager to tell.
    if (GameEventManager* events = GameEventManager::Instance()) {
        (events->*kind.notifyEarned)(amount);
    }
}

SceneObject* LootCurrencyReward::CreateIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject(kind.iconTemplate, container);
}

SceneObject* LootCurrencyReward::CreateRewardletIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject(kind.rewardletTemplate, container);
}

SceneObject* LootCurrencyReward::GetRewardletTarget() const {
    return kind.flyTarget();
}

Sound* LootCurrencyReward::GetRewardletAudioClip() const {
    const GameSounds* sounds = GameSounds::Instance();
    return sounds ? (sounds->*kind.sound).Get() : nullptr;
}
