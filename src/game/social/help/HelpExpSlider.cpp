/*
 * Switches the help bar between its earning and its cooldown look, and binds the StorageSlider on
 * the same object to the help manager. The look is chosen when the component is enabled; after
 * that OnFrame only refreshes the time left.
 */
#include "game/social/help/HelpExpSlider.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/items/storage/StorageSlider.h"
#include "game/social/help/HelpExpRewardMenu.h"
#include "game/social/help/HelpManager.h"
#include "game/ui/menus/MenuUtils.h"

void HelpExpSliderTarget::OnCreated() {
    // Registered so that LootHelpExpReward::GetRewardletTarget can find this object, which then
    // starts out hidden.
    RegisterInstance();
    Object()->SetActive(false);
}

void HelpExpSlider::DeclareFields(Fields& fields) {
    fields.Add("timeLeftLabel", timeLeftLabel);
    fields.Add("activeIcon", activeIcon);
    fields.Add("inactiveIcon", inactiveIcon);
    fields.Add("activeContent", activeContent);
    fields.Add("inactiveContent", inactiveContent);
}

void HelpExpSlider::OnEnabled() {
    storageSlider = Object()->Get<StorageSlider>();
    HelpManager* help = HelpManager::Instance();
    if (!help) {
        return;
    }
    // The help manager comes with the world, which may be younger than the HUD.
    if (storageSlider) {
        storageSlider->SetStorage(help);
    }
    // Kept for OnFrame, which leaves the label alone while points can be earned. A cooldown that
    // starts or ends later changes the look at the next enabling.
    active = help->CanAddHelpExpPoints();
    MenuUtils::SetActive(activeIcon, active);
    MenuUtils::SetActive(activeContent, active);
    MenuUtils::SetActive(inactiveIcon, !active);
    MenuUtils::SetActive(inactiveContent, !active);
}

void HelpExpSlider::OnFrame() {
    const HelpManager* help = HelpManager::Instance();
    if (!active && help && timeLeftLabel) {
        timeLeftLabel->SetText(HelpExpRewardMenu::FormatCooldown(help->GetHelpExpCooldownTimeLeftInSeconds()));
    }
}
