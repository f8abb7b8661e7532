/*
 * Shows and saves a wheel slot whose content is a factor and no grant. The label leaves the factor
 * out. The class has no binary type id, so WithTypeId drops it from a list, and the JSON record is
 * the form that carries the factor.
 */
#include "game/items/rewards/LootMultiplierReward.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/server/records/LootNodes.h"
#include "game/ui/flying/FlyTargets.h"

OptionalText LootMultiplierReward::GetName() const {
    return Utils::LocalizationUtils::Get("FreeSpinToken");
}

SceneObject* LootMultiplierReward::CreateIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("UI/icons/TokenIcon", container);
}

SceneObject* LootMultiplierReward::GetRewardletTarget() const {
    return ItemFlyTarget::Target();
}

Ptr<Utils::JsonNode> LootMultiplierReward::WriteSaveData() {
    const auto node = Make<LootMultiplierRewardNode>();
    node->factor = factor;
    return node;
}

void LootMultiplierReward::ReadSaveData(const Utils::JsonNode& record) {
    factor = RecordAs<LootMultiplierRewardNode>(record).factor;
}
