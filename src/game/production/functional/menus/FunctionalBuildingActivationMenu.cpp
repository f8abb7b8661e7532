/*
 * Runs the menu in which a player stocks a functional building, looks through its levels and
 * upgrades it. Show stores the component and the building, and the other methods read them, so it
 * must come first. Stocking offers missing ingredients for sale, then activates the component and
 * closes the menu. An upgrade either swaps the building in place or, when the next level differs
 * in size, passes through ReplaceBuildingMode and finishes in OnReplaceBuildingFinished, after the
 * menu has closed. The level entries and the upgrade button find the menu among their parents and
 * call back into it.
 */
#include "game/production/functional/menus/FunctionalBuildingActivationMenu.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ProgressBar.h"
#include "game/actors/buildings/InteractiveBuilding.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/production/functional/FunctionalBuildingUtils.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/ui/costs/CostIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/tooltips/IngredientToolTip.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/editing/ReplaceBuildingMode.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

namespace Texts = Utils::LocalizationUtils;
using Parameter = AnalyticsEventParameter;

int ActiveLayoutId() {
    return LayoutManager::Instance()->ActiveLayoutId();
}

}  // namespace

// The strings are the keys that the fields and the click operation are declared under, so a
// renamed key must be renamed wherever it is referred to.
void BaseFunctionalBuildingActivationMenu::DeclareFields(Fields& fields) {
    fields.Add("title", title);
    fields.Add("actionText", actionText);
    fields.Add("restockLabel", restockLabel);
    fields.Add("upgradeLabel", upgradeLabel);
    fields.Add("functionalBuildingIconContainer", functionalBuildingIconContainer);
    fields.Add("levelMaxButtonContainer", levelMaxButtonContainer);
    fields.Add("restockBarContainer", restockBarContainer);
    fields.Add("upgradeButtonContainer", upgradeButtonContainer);
    fields.Add("activationCostEntryTemplate", activationCostEntryTemplate);
    fields.Add("levelEntryTemplate", levelEntryTemplate);
    fields.Add("upgradeCostEntryTemplate", upgradeCostEntryTemplate);
    fields.Add("activationCostsGrid", activationCostsGrid);
    fields.Add("upgradeBonusGrid", upgradeBonusGrid);
    fields.Add("upgradeCostsGrid", upgradeCostsGrid);
    fields.Add("restockBar", restockBar);
    fields.Operation("OnStockButtonClick", &BaseFunctionalBuildingActivationMenu::OnStockButtonClick);
}

void BaseFunctionalBuildingActivationMenu::Show(FunctionalBuildingComponent* component, Building* shownBuilding,
                                                OnActivate activate) {
    // Stored before anything is drawn, because the refresh methods below take the level and its
    // costs from the component.
    functionalBuildingComponent = component;
    building = shownBuilding;
    onActivate = std::move(activate);
    GetMenuBase()->Activate();

    const FunctionalBuildingDescription& level = *component->functionalBuildingDescription;
    RefreshTitle();
    actionText->SetText(Texts::Get(level.actionText));
    // No level entry has been clicked yet, so there is no improvement to tell; a click on an entry
    // turns the label on when its level has one.
    MenuUtils::SetActive(upgradeLabel->Object(), false);
    CreateFunctionalBuildingIcon(component->functionalBuildingDescription);
    ShowActivationCosts();
    ShowLevelTrack();
    ShowUpgradeState();
}

void BaseFunctionalBuildingActivationMenu::RefreshTitle() {
    title->SetText(Texts::Get(functionalBuildingComponent->GetItem()->description->Name()));
}

void BaseFunctionalBuildingActivationMenu::CreateFunctionalBuildingIcon(
    FunctionalBuildingDescription* levelDescription) {
    // The container is emptied first, since the icon is replaced each time another level is
    // chosen; without a description it stays empty.
    MenuUtils::Clear(functionalBuildingIconContainer);
    if (levelDescription && levelDescription->itemDescription) {
        MenuUtils::SetUILayer(levelDescription->itemDescription->CreateIcon(functionalBuildingIconContainer));
    }
}

// A level without a production cost leaves the grid empty. The grid is laid out again in either
// case, after the last entry has been added.
void BaseFunctionalBuildingActivationMenu::ShowActivationCosts() {
    MenuUtils::Clear(activationCostsGrid->Object());
    if (const CostGroupDescription* cost = functionalBuildingComponent->functionalBuildingDescription->productionCost) {
        for (CostDescription* each : cost->costs) {
            auto* entry =
                Instantiate<FunctionalBuildingCostEntry>(activationCostEntryTemplate, activationCostsGrid->Object());
            if (entry) {
                entry->SetCostDescription(each);
            }
        }
    }
    activationCostsGrid->Reposition();
}

void BaseFunctionalBuildingActivationMenu::ShowLevelTrack() {
    const FunctionalBuildingDescription& current = *functionalBuildingComponent->functionalBuildingDescription;
    MenuUtils::Clear(upgradeBonusGrid->Object());
    // The entry it pointed to belonged to the grid just cleared, so the pointer is dropped before
    // new entries are made.
    selectedBonusEntry = nullptr;
    // Starts at the first level, whichever one the building has reached, and ends when the last
    // level returns null for its next.
    for (FunctionalBuildingDescription* level = current.GetFirstLevelDescription(); level;
         level = level->GetNextLevelDescription()) {
        auto* entry = Instantiate<FunctionalBuildingUpgradeBonusEntry>(levelEntryTemplate, upgradeBonusGrid->Object());
        if (!entry) {
            break;
        }
        // Padding to two digits keeps the names in level order when compared as text: 02 comes
        // before 10.
        entry->Object()->SetName(fmt::format("{:02}", level->level));
        // Levels up to and including the current one count as reached: at level 3 of 5, three
        // entries show the complete star and two the other.
        entry->SetupEntry(level, level->level <= current.level);
        if (level == &current) {
            // Remembered as the entry whose icon is on show, though its highlight stays off until
            // it is clicked.
            selectedBonusEntry = entry;
        }
    }
    upgradeBonusGrid->Reposition();
}

// Exactly one of the three containers is active: the maximum level notice, the upgrade button, or
// the bar that counts stockings towards the next level. The costs or the bar are filled in just
// for the state that shows them.
void BaseFunctionalBuildingActivationMenu::ShowUpgradeState() {
    FunctionalBuildingComponent& component = *functionalBuildingComponent;
    const bool isMaxLevel = component.functionalBuildingDescription->IsMaxLevel();
    const bool canUpgrade = !isMaxLevel && component.CanUpgrade();
    MenuUtils::SetActive(levelMaxButtonContainer, isMaxLevel);
    MenuUtils::SetActive(upgradeButtonContainer, canUpgrade);
    MenuUtils::SetActive(restockBarContainer, !isMaxLevel && !canUpgrade);
    if (canUpgrade) {
        MenuUtils::Clear(upgradeCostsGrid->Object());
        ZarvoMenuUtils::SetCostsToGrid(GetUpgradeCost(), upgradeCostsGrid, upgradeCostEntryTemplate);
        upgradeCostsGrid->Reposition();
    } else if (!isMaxLevel) {
        restockLabel->SetText(GetUpgradeProgressText());
        restockBar->SetValue(GetUpgradeProgress());
    }
}

float BaseFunctionalBuildingActivationMenu::GetUpgradeProgress() const {
    const FunctionalBuildingDescription* next =
        functionalBuildingComponent->functionalBuildingDescription->GetNextLevelDescription();
    // Without a next level, or when that level asks for no stockings, the bar counts as full; this
    // also keeps the division below from having a zero divisor.
    if (!next || next->upgradeRestockCount <= 0) {
        return 1;
    }
    // Both counts are converted first, as whole-number division would give 0 until the bar was
    // full: 3 of 4 stockings gives 0.75.
    return static_cast<float>(functionalBuildingComponent->RestockCount()) /
           static_cast<float>(next->upgradeRestockCount);
}

std::string BaseFunctionalBuildingActivationMenu::GetUpgradeProgressText() const {
    const FunctionalBuildingDescription* next =
        functionalBuildingComponent->functionalBuildingDescription->GetNextLevelDescription();
    // Counts down to the unlock: with 5 stockings needed and 2 done, the text says 3. The
    // requirement is held by the next level, not the current one.
    const int restocksLeft = next ? next->upgradeRestockCount - functionalBuildingComponent->RestockCount() : 0;
    Texts::SetTempReplacementText("restockCount", restocksLeft);
    return Texts::Get("RestockUnlockUpgrade");
}

Ptr<CostGroupDescription> BaseFunctionalBuildingActivationMenu::GetUpgradeCost() const {
    const FunctionalBuildingDescription* next =
        functionalBuildingComponent->functionalBuildingDescription->GetNextLevelDescription();
    return next ? next->upgradeCost : nullptr;
}

Ptr<CostGroupDescription> BaseFunctionalBuildingActivationMenu::GetStockCost() const {
    // Gives null before Show has supplied a component, so a caller may ask for the price at that
    // stage.
    if (!functionalBuildingComponent || !functionalBuildingComponent->functionalBuildingDescription) {
        return nullptr;
    }
    return functionalBuildingComponent->functionalBuildingDescription->productionCost;
}

void BaseFunctionalBuildingActivationMenu::Stock() {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    FunctionalBuildingComponent& component = *functionalBuildingComponent;
    const FunctionalBuildingDescription& level = *component.functionalBuildingDescription;

    const auto event = Make<GemSpendAnalyticsEvent>(&player, GemSpendGameAction::StockFunctionalItem,
                                                    GemSpendType::Ingredients, GemSpendGameFeature::FunctionalItems);
    event->AddParam(Parameter::functionalItemName, component.GetItem()->description->Name());
    event->AddParam(Parameter::functionalItemLevel, level.level);
    // The last level has nothing to progress towards, so the event goes without this parameter
    // there.
    if (level.GetNextLevelDescription()) {
        event->AddParam(Parameter::progressRemainingPerc, component.GetProgressRemainingToUpgrade());
    }
    // When the purchase offer is shown, this attempt ends here with nothing activated. The
    // callback runs Stock again from the top, which makes a new event and checks the ingredients
    // once more.
    if (level.productionCost && IngredientUtils::TryShowBuyMissingIngredientsFromCost(
                                    level.productionCost, player, GetMenuBase(), event,
                                    Bind(this, [this](ZarvoAnalyticsEvent*) { Stock(); }), true)) {
        return;
    }
    // Gathered before activation, so that the lookup sees the player as he was before stocking,
    // but sent only if the activation succeeds.
    const IngredientUtils::Ingredients lastThoughts =
        level.productionCost ? IngredientUtils::GetLastThoughtIngredients(player, *level.productionCost)
                             : IngredientUtils::Ingredients();
    if (component.TryActivate(NowUtc(), true)) {
        IngredientUtils::SendLastThoughtAnalyticsEvents(player, lastThoughts);
        if (onActivate) {
            onActivate();
        }
        // The building may be null or lack an InteractiveBuilding; the stocking still counts, just
        // without the bounce.
        if (auto* interactive = building ? building->Object()->Get<InteractiveBuilding>() : nullptr) {
            interactive->BounceBuilding();
        }
    }
    // Reached whether or not the activation succeeded; a shown purchase offer is the one path that
    // leaves the menu as it is.
    GetMenuBase()->BackToPreviousMenu();
}

void BaseFunctionalBuildingActivationMenu::OnFunctionalBuildingUpgradeBonusEntryClicked(
    FunctionalBuildingUpgradeBonusEntry* bonusEntry) {
    // Turns off just the previous entry. The clicked one lights itself in its own OnClick, so a
    // second click on the same entry keeps it lit.
    if (selectedBonusEntry && selectedBonusEntry != bonusEntry) {
        selectedBonusEntry->SetSelected(false);
    }
    const std::optional<std::string> improvement =
        FunctionalBuildingUtils::CreateLevelImprovementText(*bonusEntry->functionalBuildingDescription);
    MenuUtils::SetActive(upgradeLabel->Object(), improvement.has_value());
    upgradeLabel->SetText(improvement.value_or(""));
    // Compared before selectedBonusEntry is updated below. Clicking the entry already chosen
    // leaves the icon alone, since it shows that level.
    if (bonusEntry != selectedBonusEntry) {
        CreateFunctionalBuildingIcon(bonusEntry->functionalBuildingDescription);
    }
    selectedBonusEntry = bonusEntry;
}

void BaseFunctionalBuildingActivationMenu::Upgrade() {
    FunctionalBuildingDescription* next =
        functionalBuildingComponent->functionalBuildingDescription->GetNextLevelDescription();
    Item::BuildingItem* item = functionalBuildingComponent->GetBuildingItem();
    if (!next || !next->itemDescription || !item || !building) {
        return;
    }
    const auto* nextItem = As<BuildingItemDescription>(next->itemDescription);
    const BuildingItemDescription* currentItem = item->GetBuildingItemDescription();
    // With an equal size the new level fits the cells of the old one, so the upgrade happens at
    // once at the same position and facing. If it is refused, no effects play and the menu stays
    // open.
    if (nextItem && nextItem->Size() == currentItem->Size()) {
        if (Building* upgraded = UpgradeFunctionalBuilding(building->Position(), building->Facing())) {
            upgraded->ShowPlacingEffects();
        }
        return;
    }
    if (!nextItem) {
        return;
    }
    // A temporary item of the next level, used to choose a place. It copies the old item's place
    // in every layout; the real upgrade waits for TryUpgrade, once the place is known.
    const auto provisional = As<Item::BuildingItem>(next->itemDescription->CreateItem());
    for (const BuildingItemLayout* layout : item->Layouts()) {
        provisional->SetLayout(layout->layoutId, layout->gridPosition, layout->facing);
    }
    building->RemoveFromMap(true);
    // At once, so that the stand-in finds the cells free.
    DestroyNow(building->Object());
    // Cleared because the object is gone; UpgradeFunctionalBuilding later sees null and does not
    // destroy it again.
    building = nullptr;
    Building* standIn = provisional->CreateBuilding(ActiveLayoutId());
    auto* mode = GameGround::Instance()->StartGameMode<ReplaceBuildingMode>();
    mode->StartEditBuilding(standIn, item);
    mode->ReplaceBuildingFinishedEvent.Subscribe(this,
                                                 &BaseFunctionalBuildingActivationMenu::OnReplaceBuildingFinished);
    GetMenuBase()->BackToPreviousMenu();
}

void BaseFunctionalBuildingActivationMenu::OnReplaceBuildingFinished(ReplaceBuildingMode* replaceBuildingMode,
                                                                     GridPosition newGridPosition,
                                                                     BuildingFacing newBuildingFacing) {
    // Upgrade subscribes each time it starts the mode, so the subscription is ended here, before
    // the mode is left.
    replaceBuildingMode->ReplaceBuildingFinishedEvent.UnsubscribeAll(this);
    GameGround::Instance()->StartDefaultPlayingMode();
    if (UpgradeFunctionalBuilding(newGridPosition, newBuildingFacing)) {
        return;
    }
    // The mode gave the old building up once a place was chosen, so it is put back where it stood.
    if (Item::BuildingItem* item = functionalBuildingComponent->GetBuildingItem()) {
        item->CreateBuildingOnMap(true, ActiveLayoutId());
    }
}

// Both upgrade paths end here. Null means that TryUpgrade refused, in which case neither the old
// building nor the menu has been touched by this method.
Building* BaseFunctionalBuildingActivationMenu::UpgradeFunctionalBuilding(GridPosition newGridPosition,
                                                                          BuildingFacing newBuildingFacing) {
    Ptr<Item::BuildingItem> upgraded;
    // Read once, so that the upgrade and the new building on the map use the same layout.
    const int layoutId = ActiveLayoutId();
    if (!functionalBuildingComponent->TryUpgrade(NowUtc(), layoutId, newGridPosition, newBuildingFacing, upgraded,
                                                 true)) {
        return nullptr;
    }
    Building* created = upgraded->CreateBuildingOnMap(false, layoutId);
    // Still set after an in-place upgrade; on the resizing path the old building was destroyed
    // before the mode began.
    if (building) {
        Destroy(building->Object());
        building = nullptr;
    }
    // On the resizing path Upgrade has already gone back, and the check keeps an inactive menu
    // from doing so a second time.
    if (MenuBase* menu = GetMenuBase(); menu && menu->IsActive()) {
        menu->BackToPreviousMenu();
    }
    return created;
}

void FunctionalBuildingCostEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("label", label);
}

void FunctionalBuildingCostEntry::SetCostDescription(CostDescription* cost) {
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetUILayer(cost->CreateIcon(iconContainer));
    // An item cost also gets a tooltip for its item; other costs have no item to describe.
    if (const auto* itemCost = As<ItemCostDescription>(cost)) {
        IngredientToolTipHook::SetItem(Object(), itemCost->ItemDescriptionId());
    }
    // Coins and gems are counted on the HUD: the entry names their price, and only an ingredient how many are at hand.
    const auto* amount = As<AmountCostDescription>(cost);
    // An item cost may be an amount cost as well, so the first test alone would show its bare
    // price. The second makes it show progress.
    const bool showsProgress = !amount || As<ItemCostDescription>(cost);
    label->SetText(showsProgress ? cost->GetProgressText(*MainController::GetLocalPlayer())
                                 : std::to_string(amount->amount));
}

void FunctionalBuildingUpgradeBonusEntry::DeclareFields(Fields& fields) {
    fields.Add("completeStar", completeStar);
    fields.Add("selectedFeedback", selectedFeedback);
    fields.Add("uncompleteStar", uncompleteStar);
    fields.Operation("OnClick", &FunctionalBuildingUpgradeBonusEntry::OnClick);
}

// Sets one star or the other, never both, and starts unlit. The description is kept because the
// menu reads it when the entry is clicked.
void FunctionalBuildingUpgradeBonusEntry::SetupEntry(FunctionalBuildingDescription* levelDescription,
                                                     bool isValidated) {
    functionalBuildingDescription = levelDescription;
    MenuUtils::SetActive(completeStar, isValidated);
    MenuUtils::SetActive(uncompleteStar, !isValidated);
    SetSelected(false);
}

void FunctionalBuildingUpgradeBonusEntry::SetSelected(bool isSelected) {
    MenuUtils::SetActive(selectedFeedback, isSelected);
}

void FunctionalBuildingUpgradeBonusEntry::OnClick() {
    if (auto* menu = Object()->GetInParents<BaseFunctionalBuildingActivationMenu>()) {
        menu->OnFunctionalBuildingUpgradeBonusEntryClicked(this);
    }
    SetSelected(true);
}

// Looked up on each call rather than stored; null when the button is not under such a menu, which
// both callers check.
BaseFunctionalBuildingActivationMenu* FunctionalBuildingUpgradeButton::ParentMenu() const {
    return Object()->GetInParents<BaseFunctionalBuildingActivationMenu>();
}

// Asks the menu afresh, so the price follows the component being shown. Null at the last level as
// well as without a menu.
Ptr<CostGroupDescription> FunctionalBuildingUpgradeButton::GetCost() {
    const BaseFunctionalBuildingActivationMenu* menu = ParentMenu();
    return menu ? menu->GetUpgradeCost() : nullptr;
}

// Hands over to the menu, which decides between an upgrade in place and choosing a new position.
void FunctionalBuildingUpgradeButton::OnSpendConfirm() {
    if (BaseFunctionalBuildingActivationMenu* menu = ParentMenu()) {
        menu->Upgrade();
    }
}
