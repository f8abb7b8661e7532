/*
 * Lists the garments of one category and outfit as cells in a grid, and keeps that list in step
 * with what is previewed and worn. Show stores the actor and filter, then Rebuild filters, sorts
 * and groups the items, creates the cells and previews the selected one. The preview itself lives
 * in the menu as its selected item, and cells are marked by comparing against it. Selecting may
 * put an item on at once; the actor's event then leads back to OnItemEquipped, which replaces
 * cells, so a cell pointer may be dead after a selection.
 */
#include "game/avatars/menus/AvatarItemsPanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/actors/GameActorItem.h"
#include "game/avatars/BodyPartItemDatabase.h"
#include "game/avatars/menus/AvatarAppearanceContainer.h"
#include "game/avatars/menus/AvatarAppearanceMenu.h"
#include "game/avatars/menus/AvatarCustomizePuppet.h"
#include "game/avatars/menus/AvatarItemColorPanel.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/badges/ViewedBadgedItemCache.h"
#include "game/ui/widgets/GridScroller.h"

namespace {

/// What is on sale for a limited time comes first, then what is new, and what is locked comes last.
auto SortKey(const AvatarItemDescription* item) {
    // Filled in by IsLevelRequirementSatisfied, so that call must come before level is used.
    int level = 0;
    const bool isLocked = !item->IsLevelRequirementSatisfied(level);
    // False sorts before true, hence the negations. A viewed item on limited sale with shopOrder 9
    // gives (false, true, false, 0, 9) and precedes a new item without a limit, (true, false,
    // false, 0, 1). The level counts only among locked items, so that it cannot reorder the
    // others.
    return std::tuple(!item->GetAvailableTimeLeft(NowUtc()),
                      !MainController::GetLocalPlayer()->IsBadgedItemUnviewed(item->id), isLocked, isLocked ? level : 0,
                      item->shopOrder);
}

}  // namespace

void AvatarItemsPanel::DeclareFields(Fields& fields) {
    fields.Add("equippedEntryPrefab", equippedEntryPrefab);
    fields.Add("selectEntryPrefab", selectEntryPrefab);
    fields.Add("buyEntryPrefab", buyEntryPrefab);
    fields.Add("lockedEntryPrefab", lockedEntryPrefab);
    fields.Add("grid", grid);
    fields.Add("scrollView", scrollView);
    fields.Add("gridScroller", gridScroller);
    fields.Add("colorPanel", colorPanel);
}

AvatarAppearanceMenu& AvatarItemsPanel::Menu() const {
    return *Ref<AvatarAppearanceMenu>(Object()->GetInParents<AvatarAppearanceMenu>());
}

void AvatarItemsPanel::OnCreated() {
    viewedBadgedItemCache = Make<ViewedBadgedItemCache>();
}

void AvatarItemsPanel::OnEnabled() {
    // There is no actor until the first Show, and so nothing to subscribe to.
    if (gameActorItem) {
        gameActorItem->ItemEquippedEvent.Subscribe(this, &AvatarItemsPanel::OnItemEquipped);
    }
}

void AvatarItemsPanel::OnDisabled() {
    if (!MainController::IsPlaying()) {
        return;
    }
    // The colours of an item go with the list, also when the menu hides both before it first shows them.
    if (colorPanel) {
        colorPanel->Hide();
    }
    if (!gameActorItem) {
        return;
    }
    DestroyEntries();
    gameActorItem->ItemEquippedEvent.Unsubscribe(this, &AvatarItemsPanel::OnItemEquipped);
}

void AvatarItemsPanel::Show(Item::GameActorItem* actor, ItemCategory shownCategory, OutfitType shownOutfit) {
    // The actor is stored before the panel is activated, because OnEnabled subscribes to it.
    gameActorItem = actor;
    category = shownCategory;
    outfit = shownOutfit;
    SetActive(true);
    Rebuild();
}

void AvatarItemsPanel::Show(Item::GameActorItem* actor, OutfitType shownOutfit,
                            AvatarItemDescription* preselectedItem) {
    // Set only while the list is built: IsItemVisible lets the item through and Rebuild selects it
    // in place of the worn one. Clearing it afterwards makes the next ordinary Show start from
    // what is worn. The item must not be null, as its category is read.
    preselectedItemDescription = preselectedItem;
    Show(actor, preselectedItem->category, shownOutfit);
    preselectedItemDescription = nullptr;
}

bool AvatarItemsPanel::IsItemVisible(const AvatarItemDescription& item, const Item::GameActorItem& actor,
                                     ItemCategory inCategory, OutfitType inOutfit) const {
    if (item.category != inCategory || !item.IsAvailableForGender(actor.gender) ||
        !item.IsAvailableForOutfit(inOutfit)) {
        return false;
    }
    // Something worn, owned or preselected skips the sale conditions below, but not the category,
    // gender and outfit tests above.
    if (actor.IsAvatarItemEquipped(&item) || MainController::GetLocalPlayer()->OwnsItem(&item) ||
        preselectedItemDescription == &item) {
        return true;
    }
    return item.IsPurchasable() && item.AreAppearRequirementsSatisfied() && item.IsAvailableNow(NowUtc());
}

bool AvatarItemsPanel::IsItemEquipped(const AvatarItemDescription* item) const {
    return gameActorItem->IsAvatarItemEquipped(item, outfit);
}

bool AvatarItemsPanel::CanEquipItem(AvatarItemDescription* item) const {
    return gameActorItem->CanEquipItem(item, outfit);
}

bool AvatarItemsPanel::IsAnyEquipped(const Items& variants) const {
    return std::ranges::any_of(variants, [this](const AvatarItemDescription* item) { return IsItemEquipped(item); });
}

void AvatarItemsPanel::DestroyEntries() {
    for (const Ref<AvatarAppearanceContainer>& entry : std::exchange(entries, {})) {
        if (entry) {
            DestroyNow(entry->Object());
        }
    }
    // Runs whenever the cells go, on a rebuild as well as on hiding. The cells were given this
    // same cache in CreateEntry.
    viewedBadgedItemCache->ApplyViewedItemIds();
}

std::vector<AvatarItemsPanel::Items> AvatarItemsPanel::ListGarments() const {
    Items items = BodyPartItemDatabase::Instance().BodyPartItemDescriptions();
    std::erase_if(items, [this](const auto& item) { return !IsItemVisible(*item, *gameActorItem, category, outfit); });
    // Sorting before grouping leaves the variants inside each garment in SortKey order too. The
    // list is a local copy, so neither the removal nor the sort touches the database.
    std::ranges::stable_sort(items, {}, SortKey);
    OrderedMap<std::string, Items> garments;
    for (AvatarItemDescription* item : items) {
        garments[item->Name()].emplace_back(item);
    }
    return garments.Values();
}

void AvatarItemsPanel::Rebuild() {
    DestroyEntries();
    std::optional<int> selected;
    for (const Items& variants : ListGarments()) {
        const int index = static_cast<int>(entries.size());
        // The padding keeps the order when the grid sorts by name: 2 becomes 002 and 10 becomes
        // 010, whereas a plain 10 would come before 2 as text.
        AvatarAppearanceContainer* entry = entries.emplace_back(CreateEntry(variants, fmt::format("{:03}", index)));
        const bool isSelected =
            preselectedItemDescription ? entry->Contains(preselectedItemDescription) : IsAnyEquipped(variants);
        entry->SetSelected(isSelected);
        if (isSelected) {
            selected = index;
        }
    }
    grid->SetSortByName(true);
    grid->Reposition();
    scrollView->ResetPosition();

    // Comes after the loop, so that the list is complete if the preview puts an item on and cells
    // are replaced. The index stays good for the scroll below, because RefreshEntry keeps a new
    // cell in the old slot.
    Preview(selected ? entries[*selected].Get() : nullptr);
    if (selected) {
        gridScroller->ScrollToEntry(*selected, GridScroller::Anchor::TOP_LEFT);
    }
}

// Judges the garment as a whole. One worn variant makes it equipped, and it is locked only if no
// variant has its requirements met. With one locked variant and one that is unlocked but cannot be
// equipped yet, the cell gets the buy template.
const Template& AvatarItemsPanel::ChooseTemplate(const Items& variants) const {
    if (IsAnyEquipped(variants)) {
        return equippedEntryPrefab;
    }
    if (std::ranges::none_of(variants, [](const auto& item) { return item->AreRequirementsSatisfied(); })) {
        return lockedEntryPrefab;
    }
    const bool canEquip = std::ranges::any_of(variants, [this](const auto& item) { return CanEquipItem(item); });
    return canEquip ? selectEntryPrefab : buyEntryPrefab;
}

AvatarAppearanceContainer* AvatarItemsPanel::CreateEntry(const Items& variants, const std::string& name) {
    const Ref<AvatarAppearanceContainer> entry =
        Instantiate<AvatarAppearanceContainer>(ChooseTemplate(variants), grid->Object());
    entry->Object()->SetName(name);
    entry->SetItems(variants, this, viewedBadgedItemCache);
    return entry;
}

void AvatarItemsPanel::Preview(const AvatarAppearanceContainer* entry) {
    // Selecting may put the item on, which replaces the entry.
    const Items variants = entry ? entry->AvatarItemDescriptions() : Items();
    // The menu is told first, since the colour panel marks its swatch by the menu's selected item
    // when it is built. A single variant leaves no colour to choose, so the panel is hidden.
    Menu().SetSelectedAvatarItem(entry ? entry->DefaultAvatarItemDescription() : nullptr);
    if (variants.size() > 1) {
        colorPanel->ShowItemDescriptions(variants);
    } else {
        colorPanel->Hide();
    }
}

// Compares with the menu's item instead of a clicked cell, which may have been replaced by then.
void AvatarItemsPanel::MarkSelectedEntries() {
    const AvatarItemDescription* selected = Menu().SelectedAvatarItem();
    for (AvatarAppearanceContainer* entry : entries) {
        entry->SetSelected(entry->Contains(selected));
    }
}

void AvatarItemsPanel::OnEntrySelected(AvatarAppearanceContainer* entry) {
    if (entry->Contains(Menu().SelectedAvatarItem())) {
        return;
    }
    // Taken before Preview, which may destroy the entry. The description does not belong to the
    // cell, so it can still be used for the animation.
    const AvatarItemDescription& item = *entry->DefaultAvatarItemDescription();
    Preview(entry);
    MarkSelectedEntries();
    Menu().GetPuppet()->PlayChangeAnimation(item);
}

void AvatarItemsPanel::SelectEquippedEntry() {
    const auto worn = std::ranges::find_if(entries, [this](const AvatarAppearanceContainer* entry) {
        return IsAnyEquipped(entry->AvatarItemDescriptions());
    });
    if (worn == entries.end()) {
        Preview(nullptr);
        MarkSelectedEntries();
    } else if ((*worn)->Contains(Menu().SelectedAvatarItem())) {
        // Another colour of the worn garment is on preview. OnEntrySelected would return at once,
        // as the cell already contains the previewed item, so the colour panel switches back
        // instead.
        colorPanel->SelectEquippedEntry();
    } else {
        OnEntrySelected(*worn);
    }
}

AvatarAppearanceContainer* AvatarItemsPanel::FindEntry(const AvatarItemDescription* item) const {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry->Contains(item); });
    return found == entries.end() ? nullptr : found->Get();
}

void AvatarItemsPanel::ScrollToItem(const AvatarItemDescription* item) {
    if (const AvatarAppearanceContainer* entry = FindEntry(item)) {
        // Centring an item near either end can push the view past the content, which the next call
        // corrects. An item without a cell leaves the scroll position alone.
        scrollView->SetScrollPosition(scrollView->PositionCentering(*entry->Object()));
        scrollView->KeepWithinBounds(true);
    }
}

// The template is chosen anew, so the cell's look follows what is worn now. The new cell is made
// first because its items, name and position come from the old one. The old pointer is dead on
// return; FindEntry gives the new cell.
void AvatarItemsPanel::RefreshEntry(AvatarAppearanceContainer* entry) {
    AvatarAppearanceContainer* fresh = CreateEntry(entry->AvatarItemDescriptions(), entry->Object()->Name());
    fresh->Object()->SetLocalPosition(entry->Object()->LocalPosition());
    fresh->SetSelected(fresh->Contains(Menu().SelectedAvatarItem()));
    std::ranges::replace(entries, Ref<AvatarAppearanceContainer>(entry), Ref<AvatarAppearanceContainer>(fresh));
    DestroyNow(entry->Object());
}

void AvatarItemsPanel::OnItemEquipped(AvatarItemDescription* item, const Items& replaced, OutfitType) {
    Items changed = replaced;
    changed.emplace_back(item);
    for (const AvatarItemDescription* each : changed) {
        // Looked up afresh for each item, because two of them may be colours of one garment and
        // the first refresh has then already replaced the cell. Items outside the shown list have
        // no cell and are passed over.
        if (AvatarAppearanceContainer* entry = FindEntry(each)) {
            RefreshEntry(entry);
        }
    }
    grid->Reposition();
}
