/*
 * Runs the supply shed's menu: a row of slot entries, a button that sells the next level, and a
 * panel of boxes to order. Show binds the menu to a shed and builds its contents; after that,
 * events from the shed and its boxes replace single entries. resourcesBoxesEntries runs parallel
 * to the shed's boxes, so an index means the same slot in both. An order marks its slot as
 * reserved while an icon flies there, and then the entry is rebuilt from the shed's state.
 * OnDisabled drops the subscriptions and destroys the menu, so showing it again takes a new
 * Create.
 */
#include "game/production/supplyshed/menus/SupplyShedMenu.h"

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/supplyshed/SupplyShed.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/supplyshed/menus/ResourcesBoxEntries.h"
#include "game/production/supplyshed/menus/ResourcesBoxOrderEntry.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr const char* kMenuTemplate = "UI/SupplyShed/SupplyShedMenu";
constexpr const char* kInfoMenuTemplate = "UI/SupplyShed/SupplyShedInfoMenu";

}  // namespace

SupplyShedMenu* SupplyShedMenu::Create() {
    return UIController::Instance()->CreateMenu<SupplyShedMenu>(kMenuTemplate);
}

void SupplyShedMenu::DeclareFields(Fields& fields) {
    fields.Add("gridResourcesBoxes", gridResourcesBoxes);
    fields.Add("ordersGrid", ordersGrid);
    fields.Add("emptyEntryTemplate", emptyEntryTemplate);
    fields.Add("orderedEntryTemplate", orderedEntryTemplate);
    fields.Add("suppliedEntryTemplate", suppliedEntryTemplate);
    fields.Add("unlockSlotEntryTemplate", unlockSlotEntryTemplate);
    fields.Add("orderEntryTemplate", orderEntryTemplate);
    fields.Add("lockedOrderEntryTemplate", lockedOrderEntryTemplate);
    fields.Add("flyIconDuration", flyIconDuration);
    fields.Add("flyIconScale", flyIconScale);
    fields.Operation("OnInfoButtonClicked", &SupplyShedMenu::OnInfoButtonClicked);
}

// Expects a fresh menu from Create. AddSlotEntries continues from the size of
// resourcesBoxesEntries, which is not emptied here, so entries from an earlier call would not be
// built anew. The menu is activated last, when its contents are in place.
void SupplyShedMenu::Show(SupplyShed* shed) {
    supplyShedComponent = shed->supplyShedComponent;
    supplyShedComponent->LevelUpEvent.Subscribe(this, &SupplyShedMenu::OnLevelUp);
    supplyShedComponent->ResourcesBoxAllSuppliesCollectedEvent.Subscribe(this, &SupplyShedMenu::OnAllSuppliesCollected);
    MenuUtils::Clear(gridResourcesBoxes->Object());
    AddSlotEntries();
    RefreshOrderPanel();
    GetMenuBase()->Activate();
}

void SupplyShedMenu::OnDisabled() {
    // The shed is null if the menu was never shown. The shed and its boxes can outlive the menu,
    // and a subscription left behind would call into a destroyed object.
    if (supplyShedComponent) {
        supplyShedComponent->LevelUpEvent.UnsubscribeAll(this);
        supplyShedComponent->ResourcesBoxAllSuppliesCollectedEvent.UnsubscribeAll(this);
        for (ResourcesBox* box : supplyShedComponent->ResourcesBoxes()) {
            box->OrderCompletedEvent.UnsubscribeAll(this);
        }
    }
    if (UIController* controller = UIController::Instance()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

void SupplyShedMenu::OnInfoButtonClicked() {
    UIController::Instance()->CreateMenu(kInfoMenuTemplate);
}

// Throws std::out_of_range for an index without an entry.
ResourcesBoxEntry* SupplyShedMenu::GetResourcesBoxEntryByIndex(int index) const {
    return resourcesBoxesEntries.at(index);
}

// Adds entries only for boxes that have none yet, so it serves both Show and a level-up: with 3
// entries and 4 boxes, just index 3 is created. This relies on new boxes being appended and the
// earlier ones keeping their places.
void SupplyShedMenu::AddSlotEntries() {
    const SupplyShedComponent::Boxes& boxes = supplyShedComponent->ResourcesBoxes();
    for (int index = static_cast<int>(resourcesBoxesEntries.size()); index < std::ssize(boxes); ++index) {
        resourcesBoxesEntries.push_back(CreateEntry(boxes[index], index));
    }
    RefreshUnlockSlotEntry();
    gridResourcesBoxes->Reposition();
}

// Chooses the entry by the box's state: blank gives an empty one, time left gives an ordered one,
// and otherwise the box counts as delivered. Blank is tested first, so the time of a blank box is
// not consulted. Only a box under way is subscribed to, since it alone has a delivery to announce.
ResourcesBoxEntry* SupplyShedMenu::CreateEntry(ResourcesBox* box, int index) {
    const Template* kind = &suppliedEntryTemplate;
    if (box->IsBlank()) {
        kind = &emptyEntryTemplate;
    } else if (box->GetOrderTimeLeft(NowUtc()) > 0) {
        kind = &orderedEntryTemplate;
        box->OrderCompletedEvent.Subscribe(this, &SupplyShedMenu::OnOrderCompleted);
    }
    SceneObject* object = Instantiate(*kind, gridResourcesBoxes->Object());
    // Padding keeps the names in slot order as text: "003" comes before "020", and both come
    // before the unlock button's "100". This holds up to index 99.
    object->SetName(fmt::format("{:03}", index));
    auto* entry = object->Get<ResourcesBoxEntry>();
    entry->SetResourcesBox(box);
    return entry;
}

// The old entry still knows the box it was made for, which may differ from the new one. Its
// subscription is dropped before CreateEntry, because if both entries share a box, doing so
// afterwards would remove the subscription just made. The position is copied because the grid is
// not laid out again here.
void SupplyShedMenu::RefreshEntry(int index, ResourcesBox* box) {
    ResourcesBoxEntry* oldEntry = resourcesBoxesEntries[index];
    oldEntry->GetResourcesBox()->OrderCompletedEvent.UnsubscribeAll(this);
    resourcesBoxesEntries[index] = CreateEntry(box, index);
    resourcesBoxesEntries[index]->Object()->SetLocalPosition(oldEntry->Object()->LocalPosition());
    DestroyNow(oldEntry->Object());
}

// Keeps one button for as long as there is a level to sell, and hands it the shed again after a
// level-up so that it shows the next price. At the top level it is removed.
void SupplyShedMenu::RefreshUnlockSlotEntry() {
    if (!supplyShedComponent->GetNextLevelDescription()) {
        if (unlockSlotEntry) {
            DestroyNow(unlockSlotEntry->Object());
        }
        return;
    }
    if (!unlockSlotEntry) {
        SceneObject* object = Instantiate(unlockSlotEntryTemplate, gridResourcesBoxes->Object());
        object->SetName(UNLOCK_SLOT_NAME);
        unlockSlotEntry = object->Get<SupplyShedUnlockSlotEntry>();
    }
    unlockSlotEntry->SetSupplyShed(supplyShedComponent);
}

// Boxes are listed in the order of the description, and the list ends at the first one the
// player's level does not allow. If their ingredients need levels 5, 8 and 12, a player at level 6
// sees the first on offer, the second locked and the third not at all. A box without an ingredient
// is passed over.
void SupplyShedMenu::RefreshOrderPanel() {
    SceneObject* panel = ordersGrid->Object();
    MenuUtils::Clear(panel);
    const int playerLevel = MainController::GetLocalPlayer()->LevelNumber();
    for (ResourcesBoxDescription* box : supplyShedComponent->supplyShedDescription->resourcesBoxes) {
        const IngredientItemDescription* ingredient = box->GetIngredientItemDescription();
        if (!ingredient) {
            continue;
        }
        if (!ingredient->IsPlayerLevelRequirementSatisfied(playerLevel)) {
            SceneObject* locked = Instantiate(lockedOrderEntryTemplate, panel);
            locked->Get<ResourcesBoxLockedOrderEntry>()->SetResourcesBoxDescription(*box);
            break;
        }
        SceneObject* entry = Instantiate(orderEntryTemplate, panel);
        entry->SetName(ingredient->Name());
        entry->Get<ResourcesBoxOrderEntry>()->SetResourcesBoxDescription(this, box,
                                                                         supplyShedComponent->GetBoxCount(box));
    }
    ordersGrid->Reposition();
}

void SupplyShedMenu::RefreshOrderEntries() {
    for (auto* entry : ordersGrid->Object()->GetAllInChildren<ResourcesBoxOrderEntry>()) {
        entry->RefreshCount(supplyShedComponent->GetBoxCount(entry->GetResourcesBoxDescription()));
    }
}

// The cast gives null for slots with a box under way or delivered. Reserved slots are passed over
// as well; otherwise a second tap during the flight would choose the same slot.
std::optional<int> SupplyShedMenu::FindFreeSlot() const {
    for (int index = 0; index < std::ssize(resourcesBoxesEntries); ++index) {
        const auto* empty = As<ResourcesBoxEmptyEntry>(resourcesBoxesEntries[index]);
        if (empty && !empty->reserved) {
            return index;
        }
    }
    return std::nullopt;
}

// Points to the unlock button if there is one, as buying a level is a way to get room, and
// otherwise to the last slot.
bool SupplyShedMenu::TryBounceSlotIfFull() {
    if (FindFreeSlot()) {
        return false;
    }
    if (unlockSlotEntry) {
        Utils::SceneObjectUtils::Bounce(unlockSlotEntry->Object());
    } else if (!resourcesBoxesEntries.empty()) {
        Utils::SceneObjectUtils::Bounce(resourcesBoxesEntries.back()->Object());
    }
    return true;
}

// The icon is only decoration: without one the order and the wait go ahead just the same. The
// counts are refreshed after the shed has taken the order, so that they include the new box and an
// entry at its limit is switched off at once.
void SupplyShedMenu::TryOrderSupplies(ResourcesBoxOrderEntry* orderEntry, ResourcesBoxDescription* description) {
    const std::optional<int> index = FindFreeSlot();
    if (!index) {
        return;
    }
    auto* slotEntry = As<ResourcesBoxEmptyEntry>(resourcesBoxesEntries[*index]);
    if (SceneObject* icon = description->GetIngredientItemDescription()->CreateIcon(Menus::IngameUIPanelForeground())) {
        icon->SetLocalScale(icon->LocalScale() * flyIconScale);
        FlyIcon* flight = FlyIcon::AddTo(icon, orderEntry->Object(), slotEntry->Object());
        flight->duration = flyIconDuration;
        flight->destroyOnTargetInactive = true;
    }
    supplyShedComponent->TryOrderSupplies(description, *index, NowUtc());
    RefreshOrderEntries();
    slotEntry->reserved = true;
    StartTask(ShowBoxAfterFlight(*index));
}

Task SupplyShedMenu::ShowBoxAfterFlight(int index) {
    co_await Seconds(flyIconDuration);
    // The box is read from the shed after the wait, so the entry matches its state at that moment.
    // A box that has already arrived gets a supplied entry, and one that is still blank gets a new
    // empty entry, which is no longer reserved.
    RefreshEntry(index, supplyShedComponent->ResourcesBoxes()[index]);
    Utils::SceneObjectUtils::Bounce(resourcesBoxesEntries[index]->Object());
}

void SupplyShedMenu::OnOrderCompleted(ResourcesBox* box) {
    RefreshEntry(box->slotId, box);
}

// The shed has put a blank box in the slot, so the slot becomes free. The counts are refreshed
// too, because an ingredient that was at its limit may be ordered again.
void SupplyShedMenu::OnAllSuppliesCollected(int index, ResourcesBox* blankBox) {
    RefreshEntry(index, blankBox);
    RefreshOrderEntries();
}
