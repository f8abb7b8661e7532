/*
 * Gathers the debug entries of the game data by category and shows the chosen category as rows on
 * a grid. The first refresh collects the entries and makes the tabs; later ones reuse both and
 * rebuild the rows alone. A tap on a tab goes through DebugCategoryTab to ShowCategoryPanel, which
 * changes the category that the refresh filters by. Disabling the menu removes the rows but keeps
 * the tabs and the collected entries.
 */
#include "game/debug/menu/DebugMenu.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Sprite.h"
#include "game/debug/DebugSwitch.h"
#include "game/debug/menu/DebugDescription.h"
#include "game/debug/menu/DebugEntry.h"
#include "game/debug/tools/DebugUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

/// Greys a row whose action cannot be used, and keeps taps from it. Its label still shows: a field's dark caption
/// would fade into the grey, so it is written in white, as on a greyed button.
void MakeUnusable(SceneObject* row) {
    if (Sprite* sprite = row->GetInChildren<Sprite>(Inactive::Include)) {
        sprite->SetColor(Color::Gray());
        sprite->SetGreyed(true);
    }
    if (Label* label = row->GetInChildren<Label>(Inactive::Include)) {
        label->SetColor(Color::White());
    }
    if (BoxCollider* collider = row->GetInChildren<BoxCollider>(Inactive::Include)) {
        collider->SetEnabled(false);
    }
}

}  // namespace

void DebugMenu::DeclareFields(Fields& fields) {
    fields.Add("actionEntryTemplate", actionEntryTemplate);
    fields.Add("valueEntryTemplate", valueEntryTemplate);
    fields.Add("textEntryTemplate", textEntryTemplate);
    fields.Add("categoryTabTemplate", categoryTabTemplate);
    fields.Add("grid", grid);
    fields.Add("tabGrid", tabGrid);
}

void DebugMenu::OnCreated() {
    if (!DebugSwitch::IsOn()) {
        Destroy(Object());
    }
}

void DebugMenu::OnEnabled() {
    RefreshEntries();
}

void DebugMenu::OnDisabled() {
    RemoveAllEntries();
}

// Clears the rows only, not the tabs. They go at once because RefreshEntries fills and lays out
// the same grid within the same call.
void DebugMenu::RemoveAllEntries() {
    for (SceneObject* child : grid->Object()->Children()) {
        DestroyNow(child);
    }
}

void DebugMenu::ShowCategoryPanel(const std::string& categoryName) {
    selectedCategory = categoryName;
    RefreshEntries();
}

const Template& DebugMenu::ChooseTemplate(const DebugEntryDescription& entry) const {
    if (As<DebugValueDescription>(entry.debug)) {
        return valueEntryTemplate;
    }
    if (As<DebugTextDescription>(entry.debug)) {
        return textEntryTemplate;
    }
    // An entry without an action also lands here, and RefreshEntries then greys its button.
    return actionEntryTemplate;
}

void DebugMenu::RefreshEntries() {
    RemoveAllEntries();
    if (!categoryEntries) {
        // The optional tells "not collected yet" from "collected, but empty". It must hold a list
        // before CreateCategoryTabs runs, which fills it, and the tabs come before the loop
        // because they may choose the first category.
        categoryEntries.emplace();
        CreateCategoryTabs();
    }
    for (auto& [category, entries] : *categoryEntries) {
        if (category != selectedCategory) {
            continue;
        }
        for (DebugEntryDescription* entry : entries) {
            SceneObject* row = Instantiate(ChooseTemplate(*entry), grid->Object());
            if (!entry->debug || !entry->debug->IsAvailable()) {
                MakeUnusable(row);
            }
            // An entry whose action was refused still gets its greyed row, and its reason is
            // reported each time the row is made.
            if (!entry->problem.empty()) {
                DebugUtils::Refuse(entry->problem);
            }
            row->GetInChildren<DebugEntry>(Inactive::Include)->SetDebugEntryDescription(entry);
        }
    }
    grid->Reposition();
}

void DebugMenu::CreateCategoryTabs() {
    std::vector<Ref<TabbedPanelMenuTab>> tabs;
    for (DebugEntryDescription* entry : DescriptionDatabase::FindDescriptions<DebugEntryDescription>()) {
        // A search through a vector keeps the categories in the order they are met: entries in
        // "Town", "Misc", "Town" give two tabs, "Town" first with two rows.
        auto known = std::ranges::find(*categoryEntries, entry->category, &CategoryEntries::value_type::first);
        if (known == categoryEntries->end()) {
            // A category already asked for through ShowCategoryPanel is kept.
            if (selectedCategory.empty()) {
                selectedCategory = entry->category;
            }
            tabs.emplace_back(CreateDebugCategoryEntryTab(entry->category));
            categoryEntries->emplace_back(entry->category, std::vector<Ptr<DebugEntryDescription>>{});
            // Growing the vector invalidates the iterator that find returned, so it is taken anew.
            known = std::prev(categoryEntries->end());
        }
        known->second.emplace_back(entry);
    }
    tabGrid->Reposition();
    TabbedPanelMenu* tabbedMenu = Object()->Get<TabbedPanelMenu>();
    if (!tabbedMenu) {
        return;
    }
    tabbedMenu->SetTabs(tabs);
    // The first tab is opened only when none is selected yet.
    if (!tabbedMenu->SelectedTab() && !tabs.empty()) {
        tabbedMenu->ShowTab(tabs.front());
    }
}

TabbedPanelMenuTab* DebugMenu::CreateDebugCategoryEntryTab(const std::string& categoryName) {
    SceneObject* tabObject = Instantiate(categoryTabTemplate, tabGrid->Object());
    tabObject->SetName(categoryName);
    // The tab template must carry a DebugCategoryTab, whereas its label is optional.
    auto* tab = tabObject->GetInChildren<DebugCategoryTab>(Inactive::Include);
    tab->SetCategoryName(categoryName);
    if (Label* label = tabObject->GetInChildren<Label>(Inactive::Include)) {
        label->SetPlainText(categoryName);
    }
    return tab;
}

void DebugCategoryTab::OnClick() {
    TabbedPanelMenuTab::OnClick();
    // The menu is looked up among the tab's parents, so a tab placed outside a DebugMenu changes
    // no rows.
    if (DebugMenu* menu = Object()->GetInParents<DebugMenu>()) {
        menu->ShowCategoryPanel(CategoryName());
    }
}

void GotoDebugMenuButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &GotoDebugMenuButton::OnClick);
}

void GotoDebugMenuButton::OnCreated() {
    if (!DebugSwitch::IsOn()) {
        Destroy(Object());
    }
}

void GotoDebugMenuButton::OnClick() {
    UIController::Instance()->ActivateMenu(Menus::debugMenu->GetMenuBase());
}

void ShowDebugMenu::OnCreated() {
    if (!DebugSwitch::IsOn()) {
        // Removes this component alone and leaves its object, unlike GotoDebugMenuButton, which
        // takes its whole object away.
        Destroy(this);
    }
}
