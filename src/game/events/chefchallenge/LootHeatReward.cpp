/*
 * Grants heat to the player's chef challenge, reports it as earned and supplies the icon, sound
 * and target for showing it. The reward works on the challenge item held by the player, while
 * HeatSliderTarget gives the flying icons a place to land. Singletons that are not there are
 * passed over, so heat can be granted without a HUD or sound.
 */
#include "game/events/chefchallenge/LootHeatReward.h"

#include "engine/scene/SceneObject.h"
#include "game/analytics/AnalyticsValues.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/StorageSlider.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"

// Registers before switching the object off, so GetRewardletTarget can find the slider while it is
// still inactive.
void HeatSliderTarget::OnCreated() {
    RegisterInstance();
    Object()->SetActive(false);
}

// Binds the slider on every enabling; if the manager is not there yet, the next enabling tries
// again.
void HeatSliderTarget::OnEnabled() {
    StorageSlider* slider = Object()->Get<StorageSlider>();
    ChefChallengeManager* manager = ChefChallengeManager::Instance();
    if (slider && manager) {
        slider->SetStorage(manager);
    }
}

bool LootHeatReward::IsValid(LocalPlayer& player) const {
    const ChefChallengeItem* item = player.GetChefChallengeItem();
    return item && item->IsActive(NowUtc());
}

// Asks only for a challenge item; whether it is active is for IsValid to tell. With 40 points and
// an amount of 10, SetHeatPoints receives 50.
void LootHeatReward::AddToPlayer(LocalPlayer& player) {
    if (ChefChallengeItem* item = player.GetChefChallengeItem()) {
        item->SetHeatPoints(item->HeatPoints() + amount);
    }
}

void LootHeatReward::SetEarnEventParameters(AnalyticsEvent* event) const {
    AddEarnedCurrency(event, DeltaDnaVirtualResourceName::ChallengePoint);
}

// The analytics event is filled in first and does not depend on the game event manager being
// there.
void LootHeatReward::NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* event) const {
    SetEarnEventParameters(event);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyHeatEarned(amount);
    }
}

SceneObject* LootHeatReward::CreateIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("UI/icons/HeatIcon", container);
}

SceneObject* LootHeatReward::CreateRewardletIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("Resource/heat", container);
}

SceneObject* LootHeatReward::GetRewardletTarget() const {
    const HeatSliderTarget* target = HeatSliderTarget::Instance();
    return target ? target->Object() : nullptr;
}

Sound* LootHeatReward::GetRewardletAudioClip() const {
    const GameSounds* sounds = GameSounds::Instance();
    return sounds ? sounds->collectHeat.Get() : nullptr;
}

Ptr<LootValueRewardNode> LootHeatReward::WriteLootValueRewardNode() const {
    return Make<LootHeatRewardNode>();
}
