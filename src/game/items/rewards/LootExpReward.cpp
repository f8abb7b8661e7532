#include "game/items/rewards/LootExpReward.h"

#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/flying/FlyTargets.h"

void LootExpReward::SetEarnEventParameters(AnalyticsEvent* event) const {
    AddEarnedCurrency(event, DeltaDnaVirtualResourceName::XP);
}

SceneObject* LootExpReward::CreateIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("UI/icons/ExpIcon", container);
}

SceneObject* LootExpReward::CreateRewardletIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("Resource/xp", container);
}

SceneObject* LootExpReward::GetRewardletTarget() const {
    return ExpFlyTarget::Target();
}

Sound* LootExpReward::GetRewardletAudioClip() const {
    const GameSounds* sounds = GameSounds::Instance();
    return sounds ? sounds->collectXP.Get() : nullptr;
}

void LootExpReward::AddToPlayer(LocalPlayer& player) {
    player.AddExp(amount);
}

void LootExpReward::NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* event) const {
    SetEarnEventParameters(event);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyExpEarned(amount);
    }
}

Ptr<LootValueRewardNode> LootExpReward::WriteLootValueRewardNode() const {
    return Make<LootExpRewardNode>();
}
