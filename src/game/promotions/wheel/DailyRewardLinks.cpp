/*
 * Lets other parts of the game open the wheel or ask whether it can be spun; the requirement and
 * the suggestion share one test, so they agree.
 */
#include "game/promotions/wheel/DailyRewardLinks.h"

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/wheel/DailyRewardItem.h"
#include "game/promotions/wheel/DailyRewardManager.h"
#include "game/promotions/wheel/menus/DailyRewardMenu.h"

bool CanSpinDailyWheel() {
    const DailyRewardManager* manager = DailyRewardManager::Instance();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // Only looks the item up and does not add it, so asking changes nothing; a player without the
    // item gets false.
    const DailyRewardItem* item = player ? player->FindItemWithType<DailyRewardItem>() : nullptr;
    return manager && manager->IsBuildingUnlocked() && item && item->CanSpin();
}

void ToolTipOpenDailyReward::Open() {
    DailyRewardMenu::Create();
    FireOpenEvent();
}

namespace Requirements {

bool CanSpinDailyWheelRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    return CanSpinDailyWheel();
}

}  // namespace Requirements

bool DailyRewardSuggestionDescription::IsAvailable() const {
    return CanSpinDailyWheel();
}
