/*
 * Keeps one tab of a menu selected, with its panel shown. A click climbs from the tab to the menu
 * around it, which deselects the old tab before it selects the new one. While the menu is hidden a
 * choice is only stored, and ApplySelection carries it out once the menu comes up.
 */
#include "game/ui/menus/TabbedPanelMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/ui/menus/MenuUtils.h"

void TabbedPanelMenuTab::DeclareFields(Fields& fields) {
    MenuTab::DeclareFields(fields);
    fields.Add("panel", panel);
    fields.Add("filteredDataIndicator", filteredDataIndicator);
    fields.Operation("OnClick", &TabbedPanelMenuTab::OnClick);
}

void TabbedPanelMenuTab::OnClick() {
    TabbedPanelMenu* menu = Object()->GetInParents<TabbedPanelMenu>();
    // A click that comes while the lock holds is dropped, and one that finds no menu above the tab
    // takes no lock.
    if (menu && !IsClickLocked()) {
        menu->ShowTab(this);
        LockClick();
    }
}

void TabbedPanelMenuTab::OnSelected(bool selected) {
    MenuUtils::SetActive(panel, selected);
    if (selected && CategoryLabel()) {
        CategoryLabel()->SetTextId(CategoryName());
    }
}

void TabbedPanelMenu::DeclareFields(Fields& fields) {
    fields.Add("tabs", tabs);
    fields.Add("selectedTab", selectedTab);
}

void TabbedPanelMenu::OnCreated() {
    for (TabbedPanelMenuTab* tab : tabs) {
        tab->SetSelected(false);
    }
}

void TabbedPanelMenu::OnStarted() {
    started = true;
    ApplySelection();
}

void TabbedPanelMenu::OnEnabled() {
    // Before OnStarted has run this does nothing, as OnStarted applies the selection itself. Later
    // it picks up a tab that was chosen while the menu was hidden.
    if (started) {
        ApplySelection();
    }
}

void TabbedPanelMenu::ApplySelection() {
    // The selected one comes last, as tabs may share a panel.
    for (TabbedPanelMenuTab* tab : tabs) {
        if (tab && tab != selectedTab) {
            tab->SetSelected(false);
        }
    }
    if (selectedTab) {
        selectedTab->SetSelected(true);
    }
}

void TabbedPanelMenu::Show() {
    GetMenuBase()->Activate();
}

void TabbedPanelMenu::ShowTab(TabbedPanelMenuTab* tab) {
    if (!Object()->IsActiveInScene()) {
        // Stored before Show, because coming up is what applies it.
        selectedTab = tab;
        Show();
    } else if (tab != selectedTab) {
        // Off before on, so that a panel which both tabs share ends up shown.
        if (selectedTab) {
            selectedTab->SetSelected(false);
        }
        selectedTab = tab;
        selectedTab->SetSelected(true);
    }
}

void TabbedPanelMenu::ShowTab(std::string_view categoryName) {
    if (TabbedPanelMenuTab* tab = FindTab(categoryName)) {
        ShowTab(tab);
    }
}

TabbedPanelMenuTab* TabbedPanelMenu::FindTab(std::string_view categoryName) const {
    for (TabbedPanelMenuTab* tab : tabs) {
        if (tab && tab->CategoryName() == categoryName) {
            return tab;
        }
    }
    return nullptr;
}

TabbedPanelMenuTab* TabbedPanelMenu::FindDefaultTab() const {
    for (TabbedPanelMenuTab* tab : tabs) {
        if (tab && tab->Object()->IsActiveSelf()) {
            return tab;
        }
    }
    return tabs.empty() ? nullptr : tabs.front().Get();
}
