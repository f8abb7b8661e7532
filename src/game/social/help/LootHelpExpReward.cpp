#include "game/social/help/LootHelpExpReward.h"

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/server/records/LootNodes.h"
#include "game/social/help/HelpExpSlider.h"
#include "game/social/help/HelpManager.h"

bool LootHelpExpReward::IsValid(LocalPlayer& /*player*/) const {
    const HelpManager* help = HelpManager::Instance();
    return help && help->CanAddHelpExpPoints();
}

void LootHelpExpReward::AddToPlayer(LocalPlayer& /*player*/) {
    if (HelpManager* help = HelpManager::Instance()) {
        help->AddHelpExpPoints(amount);
    }
}

OptionalText LootHelpExpReward::GetName() const {
    return TextWithAmount("HelpXPAmount");
}

SceneObject* LootHelpExpReward::CreateIcon(SceneObject* container) {
    const HelpManager* help = HelpManager::Instance();
    const char* icon = help && help->CanAddHelpExpPoints() ? ZarvoConstants::DEFAULT_HELP_EXP_ACTIVE_ICON_TEMPLATE
                                                           : ZarvoConstants::DEFAULT_HELP_EXP_INACTIVE_ICON_TEMPLATE;
    return Utils::SceneObjectUtils::InstantiateSceneObject(icon, container);
}

SceneObject* LootHelpExpReward::CreateRewardletIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("Resource/HelpExp", container);
}

SceneObject* LootHelpExpReward::GetRewardletTarget() const {
    const HelpExpSliderTarget* target = HelpExpSliderTarget::Instance();
    return target ? target->Object() : nullptr;
}

Ptr<LootValueRewardNode> LootHelpExpReward::WriteLootValueRewardNode() const {
    return Make<LootHelpExpRewardNode>();
}
