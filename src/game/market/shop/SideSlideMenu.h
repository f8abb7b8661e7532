#pragma once

#include "game/ui/menus/MenuElement.h"

class TabbedPanelMenu;
class TabbedPanelMenuTab;

/// Tabs at the left edge of the screen, whose panels slide out from behind that edge.
class SideSlideMenu : public MenuElement {
public:
    static constexpr float PANEL_ANIMATION_DURATION = 0.5f;

    TabbedPanelMenu* TabbedMenu() const { return tabbedMenu; }

    void SetPanelOffset(float x);
    void CollapsePanel();
    void DeselectAllTabs();
    /// The selected tab, or else the one that was selected before the collapse. May be null.
    TabbedPanelMenuTab* GetPrevSelectedTab() const;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    Ref<TabbedPanelMenu> tabbedMenu;
    Ref<SceneObject> content;
    Ref<TabbedPanelMenuTab> prevSelectedTab;
};
