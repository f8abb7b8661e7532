/*
 * Builds a row of colour swatches for a list of items and passes the chosen one to the surrounding
 * menu as its selected item. A click goes from the swatch up to the panel, which moves the mark,
 * tells the menu and has the puppet play a change animation. While the panel is enabled it also
 * listens to the actor, and swaps the swatches of items that were put on or replaced, because the
 * template depends on what is worn. Both classes find their owners through the object's parents,
 * so they work only below them in the tree.
 */
#include "game/avatars/menus/AvatarItemColorPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/actors/GameActorItem.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/menus/AvatarAppearanceMenu.h"
#include "game/avatars/menus/AvatarCustomizePuppet.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/GridScroller.h"

void AvatarItemColorEntry::DeclareFields(Fields& fields) {
    fields.Add("selectedBg", selectedBg);
    fields.Add("colorSprite", colorSprite);
    fields.Add("newIndicator", newIndicator);
    fields.Operation("OnClick", &AvatarItemColorEntry::OnClick);
}

void AvatarItemColorEntry::SetItem(AvatarItemDescription* item) {
    avatarItemDescription = item;
    colorSprite->SetColor(item->color);
    // Decided once, when the item is set; a later viewing does not clear it on this swatch.
    MenuUtils::SetActive(newIndicator, MainController::GetLocalPlayer()->IsBadgedItemUnviewed(item->id));
}

bool AvatarItemColorEntry::IsSelected() const {
    return selectedBg->IsActiveSelf();
}

void AvatarItemColorEntry::SetSelected(bool selected) {
    selectedBg->SetActive(selected);
}

void AvatarItemColorEntry::OnClick() {
    Object()->GetInParents<AvatarItemColorPanel>()->OnEntrySelected(this);
}

void AvatarItemColorPanel::DeclareFields(Fields& fields) {
    fields.Add("entryPrefab", entryPrefab);
    fields.Add("equippedEntryPrefab", equippedEntryPrefab);
    fields.Add("purchaseEntryPrefab", purchaseEntryPrefab);
    fields.Add("lockedEntryPrefab", lockedEntryPrefab);
    fields.Add("scrollView", scrollView);
    fields.Add("gridScroller", gridScroller);
    fields.Add("grid", grid);
}

AvatarAppearanceMenu& AvatarItemColorPanel::Menu() const {
    return *Ref<AvatarAppearanceMenu>(Object()->GetInParents<AvatarAppearanceMenu>());
}

void AvatarItemColorPanel::OnEnabled() {
    watchedActor = Menu().GetGameActorItem();
    if (watchedActor) {
        watchedActor->ItemEquippedEvent.Subscribe(this, &AvatarItemColorPanel::OnItemEquipped);
    }
}

void AvatarItemColorPanel::OnDisabled() {
    DestroyEntries();
    if (watchedActor) {
        watchedActor->ItemEquippedEvent.Unsubscribe(this, &AvatarItemColorPanel::OnItemEquipped);
    }
}

// Disabling the panel destroys its swatches, so showing it has to build them again, even for the
// same items.
void AvatarItemColorPanel::ShowItemDescriptions(Items items) {
    itemDescriptions = std::move(items);
    SetActive(true);
    Rebuild();
}

void AvatarItemColorPanel::DestroyEntries() {
    // The list is emptied before the objects are destroyed, so code that runs during destruction
    // finds no half-removed swatches in it.
    for (const Ref<AvatarItemColorEntry>& entry : std::exchange(entries, {})) {
        if (entry) {
            DestroyNow(entry->Object());
        }
    }
}

void AvatarItemColorPanel::Rebuild() {
    DestroyEntries();
    int selected = 0;
    for (std::size_t i = 0; i < itemDescriptions.size(); ++i) {
        AvatarItemDescription* item = itemDescriptions[i];
        if (AvatarItemColorEntry* entry = CreateEntry(item, fmt::format("{:03}", i))) {
            if (item == Menu().SelectedAvatarItem() || Menu().IsItemEquipped(item)) {
                // This is an index into entries, while the name uses the index into
                // itemDescriptions. If item 0 gets no swatch and item 1 is worn, the swatch of
                // item 1 is named 001 but selected is 0. With no match it stays 0, which marks the
                // first swatch.
                selected = static_cast<int>(entries.size());
            }
            entries.emplace_back(entry);
        }
    }
    if (!entries.empty()) {
        entries[selected]->SetSelected(true);
    }
    grid->Reposition();
    ScrollTo(selected);
}

void AvatarItemColorPanel::ScrollTo(int index) {
    if (!scrollView) {
        return;
    }
    // Measured after Rebuild has laid out the grid. Content that fits is centred; content that
    // overflows hangs from the top left, which is also the corner that the scroller aligns the
    // entry to.
    const bool scrolls = scrollView->OverflowsVertically();
    scrollView->SetContentPivot(scrolls ? Pivot::TopLeft : Pivot::Center);
    scrollView->ResetPosition();
    if (scrolls && gridScroller) {
        gridScroller->ScrollToEntry(index, GridScroller::Anchor::TOP_LEFT);
    }
}

// The order of the tests decides: a worn item counts as equipped even if its requirements are no
// longer met, and an item with unmet requirements looks locked even if it could be bought. The
// empty template at the end makes CreateEntry return null.
Template AvatarItemColorPanel::ChooseTemplate(AvatarItemDescription* item) const {
    if (Menu().IsItemEquipped(item)) {
        return equippedEntryPrefab;
    }
    if (!item->AreRequirementsSatisfied()) {
        return lockedEntryPrefab;
    }
    if (Menu().CanEquipItem(item)) {
        return entryPrefab;
    }
    return item->IsPurchasable() ? purchaseEntryPrefab : Template();
}

AvatarItemColorEntry* AvatarItemColorPanel::CreateEntry(AvatarItemDescription* item, const std::string& name) {
    const Template look = ChooseTemplate(item);
    auto* entry = look ? Instantiate<AvatarItemColorEntry>(look, grid->Object()) : nullptr;
    if (entry) {
        entry->Object()->SetName(name);
        entry->SetItem(item);
        entry->SetSelected(false);
    }
    return entry;
}

void AvatarItemColorPanel::OnEntrySelected(AvatarItemColorEntry* entry) {
    if (entry->IsSelected()) {
        return;
    }
    for (AvatarItemColorEntry* each : entries) {
        each->SetSelected(each == entry);
    }
    // The item is read before the menu is told, because selecting may put it on, and
    // OnItemEquipped then destroys this swatch. The entry must not be used after that call.
    AvatarItemDescription* item = entry->GetItem();
    Menu().SetSelectedAvatarItem(item);
    Menu().GetPuppet()->PlayChangeAnimation(*item);
}

void AvatarItemColorPanel::SelectEquippedEntry() {
    const auto worn = std::ranges::find_if(
        entries, [this](const AvatarItemColorEntry* entry) { return Menu().IsItemEquipped(entry->GetItem()); });
    if (worn != entries.end()) {
        // It may look selected already while another colour is on preview.
        (*worn)->SetSelected(false);
        OnEntrySelected(*worn);
    }
}

void AvatarItemColorPanel::OnItemEquipped(AvatarItemDescription* item, const Items& replaced, OutfitType) {
    for (Ref<AvatarItemColorEntry>& entry : entries) {
        const Ptr<AvatarItemDescription> listed = entry->GetItem();
        if (listed == item || std::ranges::count(replaced, listed) > 0) {
            // The old object and its item are held separately, since the assignment below
            // overwrites the entry while the old name is still needed. The new swatch takes over
            // that name and the same slot in the list.
            SceneObject* old = entry->Object();
            entry = CreateEntry(listed, old->Name());
            DestroyNow(old);
        }
        if (entry && listed == item) {
            entry->SetSelected(true);
        }
    }
    // An item that came off may now be neither wearable nor purchasable, which leaves a null
    // entry. Those go after the loop, as erasing inside it would upset the iteration.
    std::erase_if(entries, [](const Ref<AvatarItemColorEntry>& entry) { return !entry; });
    grid->Reposition();
}
