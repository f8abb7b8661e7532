/*
 * Draws one line of a truck's order and handles its selection. The selected entry is held once for
 * the whole run, outside the entries, so choosing one can redraw the one before it. SetOrder()
 * must come first, as the other methods read the line it stores. Clicks travel out through
 * orderSelectionEvent, and a filled line is announced through onIngredientComplete.
 */
#include "game/orders/truck/menus/FoodTruckEntry.h"

#include "engine/base/PerRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/menus/FoodTruckUtils.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/WidgetUtils.h"

namespace {

constexpr float kClosedBrightness = 0.5f;

struct TruckSelection {
    Ref<FoodTruckEntry> selectedEntry;
};

}  // namespace

void LevelPadlock::DeclareFields(Fields& fields) {
    fields.Add("label", label);
}

void LevelPadlock::SetLevel(int level) {
    label->SetText(std::to_string(level));
}

void FoodTruckEntry::DeclareFields(Fields& fields) {
    fields.Add("quantityLabel", quantityLabel);
    fields.Add("mainContainer", mainContainer);
    fields.Add("completedContents", completedContents);
    fields.Add("incompletedContents", incompletedContents);
    fields.Add("normalBackground", normalBackground);
    fields.Add("selectedBackground", selectedBackground);
    fields.Add("helpIcon", helpIcon);
    fields.Add("iconContainers", iconContainers);
    fields.Add("completedIconContainer", completedIconContainer);
    fields.Add("completedSpriteColor", completedSpriteColor);
    fields.Add("helperFrame", helperFrame);
    fields.Add("padlock", padlock);
    fields.Operation("OnClick", &FoodTruckEntry::Toggle);
}

FoodTruckOrderIngredient* FoodTruckEntry::Ingredient() const {
    return ingredient;
}

bool FoodTruckEntry::IsSelected() const {
    return PerRun<TruckSelection>().selectedEntry.Get() == this;
}

void FoodTruckEntry::SetOrder(FoodTruckOrderItem* newOrder, FoodTruckOrderIngredient* line) {
    order = newOrder;
    ingredient = line;
    for (SceneObject* container : iconContainers) {
        FoodTruckUtils::SetItemIcon(container, line->ingredientItemDescription);
    }
    Utils::WidgetUtils::SetWidgetColor(completedIconContainer, completedSpriteColor);
    // This goes before Refresh(), which reads isClosedToVisitor to decide whether the entry takes
    // clicks.
    DisableObjectForVisitors();
    Refresh();
}

// Redraws the entry from the current state of its line, so it has to be called after each change
// of the line or the selection. A complete line shows neither background and takes no clicks, even
// while it is selected.
void FoodTruckEntry::Refresh() {
    const bool isComplete = ingredient->IsComplete();
    quantityLabel->SetText(std::to_string(ingredient->count));
    completedContents->SetActive(isComplete);
    incompletedContents->SetActive(!isComplete);
    helpIcon->SetActive(ingredient->CanHaveHelp());
    normalBackground->SetActive(!isComplete && !IsSelected());
    selectedBackground->SetActive(!isComplete && IsSelected());
    Object()->Get<BoxCollider>()->SetEnabled(!isComplete && !isClosedToVisitor);

    // On a friend's truck the player's own help shows first.
    const FoodTruckHelpMessageNode* help = ingredient->LocalHelpMessage();
    if (!help) {
        help = ingredient->HelpMessage();
    }
    helperFrame->SetActive(help != nullptr);
    if (help) {
        helperFrame->GetInChildren<UserBadge>(Inactive::Include)->SetUserId(help->helperId.value_or(""));
    }
}

// Closes the entry to a visitor if the line asks for no help or its ingredient's requirements are
// not met. The padlock appears only in the second case with help requested, because without a
// request a higher level would not open the line.
void FoodTruckEntry::DisableObjectForVisitors() {
    const IngredientItemDescription* wanted = ingredient->ingredientItemDescription;
    const bool isLocked = wanted && !wanted->AreRequirementsSatisfied();
    isClosedToVisitor = MainController::IsVisitingFriend() && (isLocked || !ingredient->HasRequestHelp());
    padlock->SetActive(isClosedToVisitor && ingredient->HasRequestHelp());
    if (!isClosedToVisitor) {
        return;
    }
    // The colours are multiplied in place, so a second call on the same entry would darken it
    // again, from 0.5 to 0.25 of the original. FoodTruckMenu makes new entries at each refresh.
    Utils::WidgetUtils::MultiplyChildrenWidgetsRGBColor(mainContainer, kClosedBrightness, /*clamp=*/false);
    if (wanted) {
        padlock->SetLevel(wanted->GetLevelRequirement());
    }
}

void FoodTruckEntry::Toggle() {
    Ref<FoodTruckEntry>& selectedEntry = PerRun<TruckSelection>().selectedEntry;
    if (!ingredient->IsComplete()) {
        FoodTruckEntry* previous = selectedEntry;
        // A click on the selected entry clears the selection, and listeners then get null. The
        // shared reference changes before the previous entry is refreshed, since IsSelected()
        // reads it.
        selectedEntry = previous == this ? nullptr : this;
        if (previous) {
            previous->Refresh();
        }
        orderSelectionEvent.Fire(selectedEntry);
    } else if (IsSelected()) {
        orderSelectionEvent.Fire(this);
    }
    Refresh();
}

void FoodTruckEntry::Completed() {
    Refresh();
    onIngredientComplete.Fire(order);
}
