#pragma once

#include <string_view>
#include <vector>

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/MenuTab.h"

/// A tab that shows its panel while it is selected.
class TabbedPanelMenuTab : public MenuTab {
public:
    SceneObject* TabPanel() const { return panel; }
    void SetTabPanel(Ref<SceneObject> value) { panel = value; }
    SceneObject* FilteredDataIndicator() const { return filteredDataIndicator; }

    virtual void OnClick();
    void DeclareFields(Fields& fields) override;

protected:
    void OnSelected(bool selected) override;

private:
    Ref<SceneObject> panel;
    Ref<SceneObject> filteredDataIndicator;
};

/// A menu of which one tab's panel shows at a time.
class TabbedPanelMenu : public MenuElement {
public:
    void Show();
    /// Both also show a hidden menu. An unknown name does nothing.
    void ShowTab(TabbedPanelMenuTab* tab);
    void ShowTab(std::string_view categoryName);

    TabbedPanelMenuTab* FindTab(std::string_view categoryName) const;
    /// The first that is active, or else the first.
    TabbedPanelMenuTab* FindDefaultTab() const;
    TabbedPanelMenuTab* SelectedTab() const { return selectedTab; }
    void SetSelectedTab(TabbedPanelMenuTab* tab) { selectedTab = tab; }
    const std::vector<Ref<TabbedPanelMenuTab>>& Tabs() const { return tabs; }
    void SetTabs(std::vector<Ref<TabbedPanelMenuTab>> value) { tabs = std::move(value); }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;

private:
    void ApplySelection();

    std::vector<Ref<TabbedPanelMenuTab>> tabs;
    Ref<TabbedPanelMenuTab> selectedTab;
    bool started = false;
};
