#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/TabbedPanelMenu.h"

class DebugEntryDescription;
class LayoutGrid;

/// The developer's menu: every debug entry of the game data, one tab for each category. Its tabs are made once, in
/// the order the categories are first met; its rows are made afresh each time it shows or a tab is chosen.
class DebugMenu : public MenuElement {
public:
    using CategoryEntries = std::vector<std::pair<std::string, std::vector<Ptr<DebugEntryDescription>>>>;

    void RefreshEntries();
    void ShowCategoryPanel(const std::string& categoryName);
    void CreateCategoryTabs();
    TabbedPanelMenuTab* CreateDebugCategoryEntryTab(const std::string& categoryName);
    void RemoveAllEntries();

    const std::string& SelectedCategory() const { return selectedCategory; }
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    const Template& ChooseTemplate(const DebugEntryDescription& entry) const;

    Template actionEntryTemplate;
    Template valueEntryTemplate;
    Template textEntryTemplate;
    Template categoryTabTemplate;
    Ref<LayoutGrid> grid;
    Ref<LayoutGrid> tabGrid;
    std::string selectedCategory;
    std::optional<CategoryEntries> categoryEntries;
};

namespace Menus {
inline constexpr Resident<DebugMenu> debugMenu{"DebugMenu"};
}

/// A tab of the debug menu, which shows its category's rows.
class DebugCategoryTab : public TabbedPanelMenuTab {
public:
    void OnClick() override;
};

/// Opens the debug menu.
class GotoDebugMenuButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnClick();
};

/// Stays on the interface only while the developer's tools are kept.
class ShowDebugMenu : public Component {
public:
    void OnCreated() override;
};
