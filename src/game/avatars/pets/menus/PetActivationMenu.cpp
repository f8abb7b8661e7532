/*
 * Shows a pet house's menu with the pet's bond, name and fur colour added to what the base menu
 * offers. Create opens it and then fills in the pet, which also subscribes to the house's
 * equipping and to the name field. From then on an equipped item redresses the icon and the colour
 * entry, while a new name refreshes the title and is remembered. Disabling the menu reports a
 * changed name and ends both subscriptions.
 */
#include "game/avatars/pets/menus/PetActivationMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/menus/PetColorMenus.h"
#include "game/avatars/pets/menus/PetNameMenu.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/LoadingBar.h"

namespace Texts = Utils::LocalizationUtils;

PetActivationMenu* PetActivationMenu::Create(PetHouseBuildingComponent* petHouse, Building* building,
                                             OnActivate onActivate) {
    auto* menu = UIController::Instance()->CreateMenu<PetActivationMenu>("UI/Menu/PetActivationMenu");
    menu->Show(petHouse, building, std::move(onActivate));
    // ShowPet reaches the house through PetHouse(), so it has to follow Show, which is handed the
    // house.
    menu->ShowPet();
    return menu;
}

void PetActivationMenu::DeclareFields(Fields& fields) {
    BaseFunctionalBuildingActivationMenu::DeclareFields(fields);
    fields.Add("bondLevelBar", bondLevelBar);
    fields.Add("bondLevelLabel", bondLevelLabel);
    fields.Add("currentColorEntry", currentColorEntry);
    fields.Add("petNameInput", petNameInput);
    fields.Add("iconContainer", iconContainer);
}

// Dereferences without a check: the building component must be set and must be a pet house.
// OnDisabled tests for it before calling this.
PetHouseBuildingComponent& PetActivationMenu::PetHouse() const {
    return *As<PetHouseBuildingComponent>(functionalBuildingComponent.Get());
}

void PetActivationMenu::ShowPet() {
    PetHouseBuildingComponent& petHouse = PetHouse();
    bondLevelBar->SetProgress(petHouse.GetBondLevelProgress());
    bondLevelLabel->SetText(std::to_string(petHouse.BondLevel()));
    // Where the move waits only for the next bond level, the heart's bar is the way to it, and a second bar, filled in
    // whole levels, would give the one goal two different measures.
    if (ProgressBar* toTheMove = RestockBar()) {
        MenuUtils::SetActive(toTheMove->Object(), !IsNextHouseTheNextBondLevel());
    }
    RefreshColorEntry();
    petNameInput->SetPetHouseComponent(&petHouse);
    petHouse.ItemEquippedEvent.Subscribe(this, &PetActivationMenu::RefreshIcon);
    petNameInput->NameUpdatedEvent.Subscribe(this, &PetActivationMenu::OnNameUpdated);
}

// The share of the bond levels between this house level and the next that the pet has gained. If
// this level requires 3, the next 7 and the bond is at 4, the result is (4 - 3) / (7 - 3) = 0.25.
// With no next house, or one that requires no higher bond, the span is 0 or less and the result is
// 1, which also avoids dividing by zero.
float PetActivationMenu::GetUpgradeProgress() const {
    const PetHouseDescription& level = *PetHouse().petHouseDescription;
    const PetHouseDescription* next = level.GetNextPetHouseDescription();
    const int span = next ? next->bondLevelRequired - level.bondLevelRequired : 0;
    if (span <= 0) {
        return 1;
    }
    return static_cast<float>(PetHouse().BondLevel() - level.bondLevelRequired) / static_cast<float>(span);
}

// At bond level 4 this holds for a next house that requires 5 or less, so also for one whose
// requirement is already met; at 6 it does not. Without a next house it is false.
bool PetActivationMenu::IsNextHouseTheNextBondLevel() const {
    const PetHouseDescription* next = PetHouse().petHouseDescription->GetNextPetHouseDescription();
    return next && next->bondLevelRequired <= PetHouse().BondLevel() + 1;
}

std::string PetActivationMenu::GetUpgradeProgressText() const {
    const PetHouseDescription* next = PetHouse().petHouseDescription->GetNextPetHouseDescription();
    // Set before the text is fetched, so that the text can take up the number; 0 stands in when
    // there is no next house.
    Texts::SetTempReplacementText("bondLevel", next ? next->bondLevelRequired : 0);
    return Texts::Get("BondLevelUnlockUpgrade");
}

void PetActivationMenu::RefreshTitle() {
    BaseFunctionalBuildingActivationMenu::RefreshTitle();
    // The name field ignores a refresh until it has been given its house, so a call before ShowPet
    // does no harm to it.
    if (petNameInput) {
        petNameInput->Refresh();
    }
}

void PetActivationMenu::CreateFunctionalBuildingIcon(FunctionalBuildingDescription* /*levelDescription*/) {
    // The icon is made once and kept, whichever level is passed in; RefreshIcon later dresses that
    // same object.
    if (icon || !iconContainer) {
        return;
    }
    MenuUtils::Clear(iconContainer);
    icon = PetHouse().CreateIcon(iconContainer);
    MenuUtils::SetUILayer(icon);
}

void PetActivationMenu::RefreshIcon() {
    PetHouse().ApplyEquippedItems(icon);
    RefreshColorEntry();
}

// Sets the entry up afresh for the colour now worn, and hides it when the pet wears none. The
// click callback passes the entry, which OnColorEntryClick has no use for, hence the lambda.
void PetActivationMenu::RefreshColorEntry() {
    PetPartItemDescription* worn = PetHouse().GetEquippedItem(ItemCategory::FurColor);
    MenuUtils::SetActive(currentColorEntry->Object(), worn != nullptr);
    if (worn) {
        currentColorEntry->Setup(&PetHouse(), worn, Bind(this, [this](PetColorEntry*) { OnColorEntryClick(); }));
        currentColorEntry->SetSelected(false);
    }
}

void PetActivationMenu::OnColorEntryClick() {
    if (!PetHouse().GetEquippedItem(ItemCategory::FurColor)) {
        return;
    }
    // The callback runs after a purchase and also when the player confirms the colour already
    // worn.
    PetSwapColorConfirmMenu::Create(&PetHouse(), GetMenuBase(), Bind(this, &PetActivationMenu::RefreshColorEntry));
}

void PetActivationMenu::OnNameUpdated() {
    RefreshTitle();
    // Only a flag is kept here, so several renames while the menu is open lead to a single
    // analytics event in OnDisabled.
    hasNameChanged = true;
}

void PetActivationMenu::OnDisabled() {
    if (!functionalBuildingComponent) {
        return;
    }
    PetHouseBuildingComponent& petHouse = PetHouse();
    // Reading the flag also clears it, so disabling the menu again without another rename sends
    // nothing.
    if (std::exchange(hasNameChanged, false)) {
        ZarvoAnalyticsEvent event(AnalyticsEventName::changePet, petHouse.Owner());
        petHouse.AddCommonEventParameters(event, *petHouse.petHouseDescription);
        event.Send();
    }
    petHouse.ItemEquippedEvent.UnsubscribeAll(this);
    if (petNameInput) {
        petNameInput->NameUpdatedEvent.UnsubscribeAll(this);
    }
}
