/*
 * Shows the layout slots as a row of cells and carries out what the player does with them. The
 * selected cell is the shared state: the buttons act on it, and the cells ask the menu for it to
 * draw themselves. The menu is either in its normal state, where a tap selects, or cloning, where
 * a tap names the layout to copy onto. Changes go through LayoutManager or its LayoutItem, and
 * only after success are the cells concerned redrawn.
 */
#include "game/world/layouts/menus/LayoutMenu.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/market/shop/ShopMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/world/layouts/LayoutItem.h"
#include "game/world/layouts/LayoutItemDescription.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/layouts/menus/LayoutDialogs.h"
#include "game/world/layouts/menus/LayoutEditMenu.h"
#include "game/world/layouts/menus/LayoutSlotEntries.h"

void LayoutMenuButton::DeclareFields(Fields& fields) {
    fields.Add("activeBg", activeBg);
    fields.Add("inactiveBg", inactiveBg);
}

void LayoutMenuButton::SetButtonActive(bool active) {
    activeBg->SetActive(active);
    inactiveBg->SetActive(!active);
    // The collider is what receives taps, so switching it off makes the button deaf while it stays
    // visible.
    Object()->Get<BoxCollider>()->SetEnabled(active);
}

LayoutMenu* LayoutMenu::Create() {
    return UIController::Instance()->CreateMenu<LayoutMenu>("UI/Layout/LayoutMenu");
}

void LayoutMenu::DeclareFields(Fields& fields) {
    fields.Add("slotEntry", slotEntry);
    fields.Add("unlockEntry", unlockEntry);
    fields.Add("disabledEntry", disabledEntry);
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("normalButtons", normalButtons);
    fields.Add("cloningButtons", cloningButtons);
    fields.Add("setActiveButton", setActiveButton);
    fields.Add("editButton", editButton);
    fields.Add("copyButton", copyButton);
    fields.Operation("OnSetActiveButtonClick", &LayoutMenu::OnSetActiveButtonClick);
    fields.Operation("OnEditButtonClick", &LayoutMenu::OnEditButtonClick);
    fields.Operation("OnCloneButtonClick", &LayoutMenu::OnCloneButtonClick);
    fields.Operation("OnCloneCancelClick", &LayoutMenu::OnCloneCancelClick);
    fields.Operation("OnCloseButtonClick", &LayoutMenu::OnCloseButtonClick);
}

void LayoutMenu::OnStarted() {
    ZarvoAnalyticsEvent(AnalyticsEventName::Layouts_Enter, MainController::GetLocalPlayer()).Send();
    // A short row stays centred, and a long one starts at the left, whatever the window's width becomes.
    Utils::WidgetUtils::SetPanelClippingWidthToScreenWidth(
        draggablePanel->Object()->Get<Panel>(), [grid = grid, draggablePanel = draggablePanel] {
            // The callback holds its own references and may be called when the menu is gone, so
            // both are checked first.
            if (grid && draggablePanel) {
                MenuUtils::ResetCenteredScrollGrid(grid, draggablePanel);
            }
        });
    Refresh();
    // The cells made by Refresh ask IsCloning, which at that point still reflects how the template
    // was saved. This settles the button groups and refreshes the slot cells to match.
    SetCloning(false);
}

void LayoutMenu::Refresh() {
    MenuUtils::Clear(grid->Object());
    int index = 0;
    for (LayoutSlotDescription* description : LayoutManager::Instance()->GetLayoutItemDescription()->slots) {
        // The padded index keeps the slots in their described order when the grid sorts by name,
        // and RefreshEntry passes the same name on to a replacement.
        CreateEntry(description)->Object()->SetName(fmt::format("{:03}", index++));
    }
    grid->SetSortByName(true);
    MenuUtils::ResetCenteredScrollGrid(grid, draggablePanel);
    RefreshNormalButtons();
}

LayoutSlotBaseEntry* LayoutMenu::CreateEntry(LayoutSlotDescription* description) {
    const LayoutItem* layouts = LayoutManager::Instance()->GetLayoutItem();
    LayoutSlot* slot = layouts->GetLayoutSlot(description->id);
    // There are three kinds of cell. With two of five slots unlocked and the third next in line,
    // the first two get slotEntry, the third unlockEntry and the last two disabledEntry.
    const Template& lockedEntry = description == layouts->GetNextLayoutSlot() ? unlockEntry : disabledEntry;
    auto* entry = Instantiate<LayoutSlotBaseEntry>(slot ? slotEntry : lockedEntry, grid->Object());
    // The slot is null for a locked cell.
    entry->SetSlotDescription(description, slot);
    return entry;
}

LayoutSlotBaseEntry* LayoutMenu::FindEntry(const LayoutSlotDescription* description) const {
    const auto entries = grid->Object()->GetAllInChildren<LayoutSlotBaseEntry>();
    const auto found = std::ranges::find(entries, description, &LayoutSlotBaseEntry::SlotDescription);
    return found == entries.end() ? nullptr : *found;
}

void LayoutMenu::RefreshEntry(LayoutSlotDescription* description) {
    // The old cell must be found before the new one is made, as afterwards two cells carry the
    // same description. A null description matches no cell, and nothing happens.
    if (const LayoutSlotBaseEntry* old = FindEntry(description)) {
        // Unlocking changes the kind of cell, so it is replaced, not updated. With the old name
        // and position the new cell fits in without laying out the grid or moving the scroll.
        SceneObject* made = CreateEntry(description)->Object();
        made->SetName(old->Object()->Name());
        made->SetLocalPosition(old->Object()->LocalPosition());
        // Destroyed at once, so that the searches that follow do not find the old cell any more.
        DestroyNow(old->Object());
    }
}

std::vector<LayoutSlotEntry*> LayoutMenu::SlotEntries() const {
    // Finds the cells of unlocked slots only, since LayoutSlotUnlockEntry is a different type.
    return grid->Object()->GetAllInChildren<LayoutSlotEntry>();
}

void LayoutMenu::RefreshNormalButtons() {
    const bool hasSelection = selectedEntry != nullptr;
    setActiveButton->SetButtonActive(hasSelection && !selectedEntry->IsActiveLayout());
    editButton->SetButtonActive(hasSelection);
    // Copying needs both a source, which is the selection, and at least one cell that can be
    // copied onto.
    copyButton->SetButtonActive(hasSelection && std::ranges::any_of(SlotEntries(), &LayoutSlotEntry::IsCloneTarget));
}

void LayoutMenu::RefreshActiveLayoutIcons() {
    std::ranges::for_each(SlotEntries(), &LayoutSlotEntry::RefreshActiveIcon);
}

void LayoutMenu::SetSelectedEntry(LayoutSlotEntry* entry) {
    // Set first, because each cell compares itself with SelectedEntry. All are refreshed so that
    // the one selected before loses its highlight.
    selectedEntry = entry;
    std::ranges::for_each(SlotEntries(), &LayoutSlotEntry::RefreshSelected);
    RefreshNormalButtons();
}

bool LayoutMenu::IsCloning() const {
    // The visibility of these buttons is itself the cloning state; there is no separate flag.
    return cloningButtons->IsActiveSelf();
}

void LayoutMenu::SetCloning(bool cloning) {
    normalButtons->SetActive(!cloning);
    cloningButtons->SetActive(cloning);
    // Comes after the switch above, as each cell's Refresh asks IsCloning to choose what to show.
    std::ranges::for_each(SlotEntries(), &LayoutSlotEntry::Refresh);
}

void LayoutMenu::OnLayoutSlotEntryClick(LayoutSlotEntry* entry) {
    if (!IsCloning()) {
        SetSelectedEntry(entry);
        return;
    }
    // The answer comes later, so source and target are fixed now and held as references.
    const auto copy = [this, from = selectedEntry, to = Ref<LayoutSlotEntry>(entry)] { OnLayoutCopyConfirm(from, to); };
    LayoutCopyConfirmMenu::Create(selectedEntry->Slot(), entry->Slot(), Bind(this, copy));
}

void LayoutMenu::OnLayoutCopyConfirm(LayoutSlotEntry* from, LayoutSlotEntry* to) {
    if (LayoutManager::Instance()->TryCloneLayoutSlot(from->LayoutId(), to->LayoutId())) {
        // The copied layout looks different now. SetCloning refreshes the names and icons but not
        // the screenshots, so this one is renewed here.
        to->RefreshScreenshot();
    }
    SetCloning(false);
}

void LayoutMenu::UnlockSlotEntry(LayoutSlotUnlockEntry* entry) {
    LayoutItem* layouts = LayoutManager::Instance()->GetLayoutItem();
    if (!layouts->TryUnlockLayoutSlot()) {
        return;
    }
    // This destroys the very cell passed in, so entry must not be used after this line.
    RefreshEntry(entry->SlotDescription());
    // The slot now next in line turns from a disabled cell into one that can be unlocked.
    RefreshEntry(layouts->GetNextLayoutSlot());
    // The new slot may be the first that can be copied onto, which would wake the copy button.
    RefreshNormalButtons();
}

void LayoutMenu::OnSetActiveButtonClick() {
    if (!selectedEntry) {
        return;
    }
    // On refusal the active layout stays as it was, and the player is shown LayoutInvalidMenu
    // instead.
    if (!LayoutManager::Instance()->TrySetActiveLayout(selectedEntry->LayoutId())) {
        LayoutInvalidMenu::TryCreate(selectedEntry->LayoutId(), this);
        return;
    }
    RefreshActiveLayoutIcons();
    RefreshNormalButtons();
}

void LayoutMenu::OnEditButtonClick() {
    // The active layout is arranged through the shop menu; LayoutEditMenu is for the others.
    if (selectedEntry && selectedEntry->IsActiveLayout()) {
        GetMenuBase()->Deactivate();
        Menus::shopMenu->Show();
    } else if (selectedEntry) {
        ShowLayoutEditMenu(selectedEntry->LayoutId());
    }
}

void LayoutMenu::ShowLayoutEditMenu(int layoutId) {
    GetMenuBase()->Deactivate();
    LayoutEditMenu::Create(layoutId);
}

void LayoutMenu::OnCloneButtonClick() {
    // Cloning without a selection must not begin, because the next tap reads the selected cell's
    // slot as the source.
    if (selectedEntry) {
        SetCloning(true);
    }
}

void LayoutMenu::OnCloseButtonClick() {
    GetMenuBase()->Deactivate();
}
