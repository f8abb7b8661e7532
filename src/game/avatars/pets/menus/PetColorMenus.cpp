/*
 * Lets the player pick a fur colour, either for a pet house being bought or for a pet already
 * owned. The selector builds one entry for each colour that fits the pet, and a click travels from
 * the entry to the selector, which moves the selection and fires an event with the part. The
 * confirm dialog listens, keeps the part as the chosen colour and rebuilds its icon in it. Until
 * the player confirms, the house itself is left as it is. The two dialogs differ in what they
 * charge for and in how they confirm.
 */
#include "game/avatars/pets/menus/PetColorMenus.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Sprite.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/ToolTipHook.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

// An item that is null or has no cost group gives an empty list, which the dialogs take as nothing
// to pay.
PurchaseConfirmMenu::Costs CostsOf(const ItemDescription* item) {
    const CostGroupDescription* cost = item ? item->Cost() : nullptr;
    return cost ? cost->costs : PurchaseConfirmMenu::Costs();
}

}  // namespace

void PetColorEntry::DeclareFields(Fields& fields) {
    fields.Add("selectedBackground", selectedBackground);
    fields.Add("colorSprite", colorSprite);
    fields.Add("levelLabel", levelLabel);
    fields.Add("lockContainer", lockContainer);
    fields.Operation("OnClick", &PetColorEntry::OnClick);
}

// May be called again on the same entry, as the activation menu does after a colour change; the
// part and callback are then replaced.
void PetColorEntry::Setup(PetHouseBuildingComponent* petHouse, PetPartItemDescription* part, ClickCallback onClick) {
    petHouseBuildingComponent = petHouse;
    petPartItemDescription = part;
    clickCallback = std::move(onClick);
    Refresh();
}

// A colour that requires bond level 5 is locked at 4 and open at 5. An entry without a house or
// part counts as unlocked.
bool PetColorEntry::IsLocked() const {
    return petHouseBuildingComponent && petPartItemDescription &&
           petHouseBuildingComponent->BondLevel() < petPartItemDescription->bondLevelRequired;
}

void PetColorEntry::Refresh() {
    if (!petPartItemDescription) {
        return;
    }
    colorSprite->SetColor(petPartItemDescription->color);
    MenuUtils::SetActive(lockContainer, IsLocked());
    if (levelLabel) {
        levelLabel->SetText(std::to_string(petPartItemDescription->bondLevelRequired));
    }
}

void PetColorEntry::SetSelected(bool selected) {
    MenuUtils::SetActive(selectedBackground, selected);
}

void PetColorEntry::OnClick() {
    // The lock is tested at the click, against the bond level of that moment, and not against what
    // Refresh last displayed.
    if (!IsLocked() && clickCallback) {
        clickCallback(this);
    }
}

void PetColorSelector::DeclareFields(Fields& fields) {
    fields.Add("colorsGrid", colorsGrid);
    fields.Add("colorEntryPrefab", colorEntryPrefab);
}

// Rebuilds the grid and selects the entry of the current colour, which fires the selection event.
// Whoever needs that first event must subscribe before the call. When the current colour is null
// or not among those listed, nothing is selected and no event fires.
void PetColorSelector::SetPetDescription(PetHouseBuildingComponent* petHouse, PetPartItemDescription* current) {
    MenuUtils::Clear(colorsGrid->Object());
    // The old entries have just been cleared, so the selection must not go on pointing at one of
    // them.
    selectedPetColorEntry = nullptr;
    std::vector<Ptr<PetPartItemDescription>> colors =
        petHouse->petHouseDescription->GetPetPartItemDescriptions(ItemCategory::FurColor);
    // Stable, so colours with the same shop order keep the order of the game data.
    std::ranges::stable_sort(colors, {}, &PetPartItemDescription::shopOrder);
    PetColorEntry* currentEntry = nullptr;
    for (PetPartItemDescription* color : colors) {
        auto* entry = Instantiate<PetColorEntry>(colorEntryPrefab, colorsGrid->Object());
        if (!entry) {
            break;
        }
        // Padding to four digits makes names sort as text the way the numbers do: 7 becomes "0007"
        // and comes before "0012".
        entry->Object()->SetName(fmt::format("{:04}", color->shopOrder));
        entry->Setup(petHouse, color, Bind(this, &PetColorSelector::OnEntryClicked));
        entry->SetSelected(false);
        if (entry->IsLocked()) {
            Texts::SetTempReplacementText("level", color->bondLevelRequired);
            TextToolTipHook::SetItem(entry->Object(), Texts::Get("BondLevelRequiredToolTip"));
        }
        if (color == current) {
            currentEntry = entry;
        }
    }
    if (currentEntry) {
        // Calls the selector's handler directly, past the lock test in PetColorEntry::OnClick, so
        // the colour worn is selected even if its entry is locked.
        OnEntryClicked(currentEntry);
    }
    colorsGrid->Reposition();
}

PetColorEntry* PetColorSelector::FindEntry(const PetPartItemDescription* part) const {
    for (PetColorEntry* entry : colorsGrid->Object()->GetAllInChildren<PetColorEntry>()) {
        if (entry->Part() == part) {
            return entry;
        }
    }
    return nullptr;
}

void PetColorSelector::OnEntryClicked(PetColorEntry* entry) {
    // Clicking the selected entry again fires no event, so listeners do not rebuild for an
    // unchanged colour.
    if (entry == selectedPetColorEntry) {
        return;
    }
    if (selectedPetColorEntry) {
        selectedPetColorEntry->SetSelected(false);
    }
    selectedPetColorEntry = entry;
    entry->SetSelected(true);
    PetColorItemSelectedEvent.Fire(entry->Part());
}

void BasePetColorConfirmMenu::DeclareFields(Fields& fields) {
    PurchaseConfirmMenu::DeclareFields(fields);
    fields.Add("nameLabel", nameLabel);
    fields.Add("petColorSelector", petColorSelector);
}

// The house and the worn colour are stored, and the event subscribed to, before the selector is
// filled. Filling it can fire the event at once, and the handler, which a derived class may
// override, builds an icon from the stored house.
void BasePetColorConfirmMenu::Show(PetHouseBuildingComponent* petHouse, std::string_view text, Costs costs,
                                   MenuBase* prevMenu, Callback confirmed) {
    PurchaseConfirmMenu::Show(text, std::move(costs), prevMenu, std::move(confirmed));
    petHouseBuildingComponent = petHouse;
    nameLabel->SetText(Texts::Get(petHouse->GetItem()->description->Name()));
    petColorItemDescription = petHouse->GetEquippedItem(ItemCategory::FurColor);
    petColorSelector->PetColorItemSelectedEvent.Subscribe(this, &BasePetColorConfirmMenu::OnPetColorItemSelected);
    petColorSelector->SetPetDescription(petHouse, petColorItemDescription);
    // Needed when no colour was selected above, since then no event has built the icon.
    CreatePetIcon();
}

void BasePetColorConfirmMenu::OnPetColorItemSelected(PetPartItemDescription* part) {
    petColorItemDescription = part;
    CreatePetIcon();
}

// Makes a new icon for each choice and puts the chosen colour on that icon alone. Inactive
// children are included so that hidden models in the icon get the colour too.
void BasePetColorConfirmMenu::CreatePetIcon() {
    if (!iconContainer || !petHouseBuildingComponent) {
        return;
    }
    MenuUtils::Clear(iconContainer);
    icon = petHouseBuildingComponent->CreateIcon(iconContainer);
    MenuUtils::SetUILayer(icon);
    if (icon && petColorItemDescription) {
        for (BodyParts* bodyParts : icon->GetAllInChildren<BodyParts>(Inactive::Include)) {
            PuppetUtils::ApplyAvatarItems(bodyParts, {petColorItemDescription});
        }
    }
}

void BasePetColorConfirmMenu::OnDisabled() {
    PurchaseConfirmMenu::OnDisabled();
    if (petColorSelector) {
        petColorSelector->PetColorItemSelectedEvent.UnsubscribeAll(this);
    }
}

PetPurchaseConfirmMenu* PetPurchaseConfirmMenu::Create(PetHouseBuildingComponent* petHouse, MenuBase* prevMenu,
                                                       Callback confirmed) {
    auto* menu = UIController::Instance()->CreateMenu<PetPurchaseConfirmMenu>("UI/Menu/PetPurchaseConfirmMenu");
    menu->Show(petHouse, Texts::Get("PurchasePetDescription"), CostsOf(petHouse->GetItem()->description), prevMenu,
               std::move(confirmed));
    return menu;
}

void PetPurchaseConfirmMenu::Confirm() {
    if (petColorItemDescription) {
        // The colour is equipped, not bought: the costs shown by this dialog are those of the
        // house item. It happens before the base class confirms.
        petHouseBuildingComponent->TryEquipItem(petColorItemDescription);
    }
    PurchaseConfirmMenu::Confirm();
}

PetSwapColorConfirmMenu* PetSwapColorConfirmMenu::Create(PetHouseBuildingComponent* petHouse, MenuBase* prevMenu,
                                                         Callback confirmed) {
    auto* menu = UIController::Instance()->CreateMenu<PetSwapColorConfirmMenu>("UI/Menu/PetSwapColorConfirmMenu");
    menu->Show(petHouse, Texts::Get("SwapPetColorDescription"),
               CostsOf(petHouse->GetEquippedItem(ItemCategory::FurColor)), prevMenu, std::move(confirmed));
    return menu;
}

void PetSwapColorConfirmMenu::DeclareFields(Fields& fields) {
    BasePetColorConfirmMenu::DeclareFields(fields);
    fields.Add("confirmButtonContainer", confirmButtonContainer);
    fields.Add("noChangeButtonContainer", noChangeButtonContainer);
    fields.Add("costsPanel", costsPanel);
    fields.Operation("Confirm", &PetSwapColorConfirmMenu::Confirm);
}

void PetSwapColorConfirmMenu::Show(PetHouseBuildingComponent* petHouse, std::string_view text, Costs costs,
                                   MenuBase* prevMenu, Callback confirmed) {
    BasePetColorConfirmMenu::Show(petHouse, text, std::move(costs), prevMenu, std::move(confirmed));
    // While the base Show runs, the selector may already have called OnPetColorItemSelected, at
    // which point this was still unset and any colour looked like a change. Storing the worn
    // colour and refreshing the buttons again puts that right.
    initialPetColorItemDescription = petColorItemDescription;
    RefreshButtons();
}

void PetSwapColorConfirmMenu::OnPetColorItemSelected(PetPartItemDescription* part) {
    BasePetColorConfirmMenu::OnPetColorItemSelected(part);
    // RefreshButtons looks at the costs to decide on the panel, so they are refreshed first.
    RefreshCosts(CostsOf(part));
    RefreshButtons();
}

// Shows exactly one of the two buttons. Going back to the colour worn at the start brings back the
// button for no change and hides the price.
void PetSwapColorConfirmMenu::RefreshButtons() {
    const bool changed = petColorItemDescription != initialPetColorItemDescription;
    MenuUtils::SetActive(confirmButtonContainer, changed);
    MenuUtils::SetActive(noChangeButtonContainer, !changed);
    MenuUtils::SetActive(costsPanel, changed && !costDescriptions.empty());
}

void PetSwapColorConfirmMenu::Confirm() {
    if (petColorItemDescription == initialPetColorItemDescription) {
        // Nothing is bought, so what the colour costs does not matter here.
        const Callback confirmed = std::exchange(onConfirmed, {});
        GetMenuBase()->Deactivate();
        if (confirmed) {
            confirmed();
        }
        return;
    }
    // When the purchase fails the menu stays open with its callback still in place, so the player
    // can choose again or retry.
    if (!petHouseBuildingComponent->TryBuyAndEquipItem(petColorItemDescription)) {
        return;
    }
    // The callback is moved out before the menu closes, so it can run at most once and does not
    // depend on what closing does to the menu.
    const Callback confirmed = std::exchange(onConfirmed, {});
    GetMenuBase()->Deactivate();
    if (confirmed) {
        confirmed();
    }
}
