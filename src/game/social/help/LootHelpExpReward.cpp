/*
 * Carries help points as a loot reward: it is valid while the bar takes points, and applying it
 * adds its amount through the HelpManager. Its icons follow the bar's state, and its rewardlets
 * head for the object of HelpExpSliderTarget.
 */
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
        // The points go to the manager's own item, whatever player is passed in. AddHelpExpPoints
        // checks the cooldown again, so points that arrive while it runs are dropped.
        help->AddHelpExpPoints(amount);
    }
}

OptionalText LootHelpExpReward::GetName() const {
    return TextWithAmount("HelpXPAmount");
}

namespace {

constexpr const char* kActiveRewardletTemplate = "Resource/helpactivexp";
constexpr const char* kInactiveRewardletTemplate = "Resource/helpinactivexp";

bool BarTakesPoints() {
    const HelpManager* help = HelpManager::Instance();
    return help && help->CanAddHelpExpPoints();
}

}  // namespace

SceneObject* LootHelpExpReward::CreateIcon(SceneObject* container) {
    // The state is read when the icon is created; an icon already on screen does not change with
    // the bar. Without a manager the inactive one is used.
    const char* icon = BarTakesPoints() ? ZarvoConstants::DEFAULT_HELP_EXP_ACTIVE_ICON_TEMPLATE
                                        : ZarvoConstants::DEFAULT_HELP_EXP_INACTIVE_ICON_TEMPLATE;
    return Utils::SceneObjectUtils::InstantiateSceneObject(icon, container);
}

SceneObject* LootHelpExpReward::CreateRewardletIcon(SceneObject* container) {
    const char* icon = BarTakesPoints() ? kActiveRewardletTemplate : kInactiveRewardletTemplate;
    return Utils::SceneObjectUtils::InstantiateSceneObject(icon, container);
}

SceneObject* LootHelpExpReward::GetRewardletTarget() const {
    const HelpExpSliderTarget* target = HelpExpSliderTarget::Instance();
    // Null while no target is registered, so callers must allow for a missing destination.
    return target ? target->Object() : nullptr;
}

Ptr<LootValueRewardNode> LootHelpExpReward::WriteLootValueRewardNode() const {
    // This sets only the node's type; the amount is not written here.
    return Make<LootHelpExpRewardNode>();
}
