/*
 * Slides the panels' content in and out beside the left screen edge, and remembers the last tab
 * across a collapse.
 */
#include "game/market/shop/SideSlideMenu.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/WidgetUtils.h"

void SideSlideMenu::DeclareFields(Fields& fields) {
    fields.Add("tabbedMenu", tabbedMenu);
    fields.Add("content", content);
}

void SideSlideMenu::OnEnabled() {
    Vec3 position = Object()->LocalPosition();
    // Moves left by half the safe area: a width of 1000 gives x = -500.
    position.x = -Utils::WidgetUtils::GetManualScreenSafeArea().width / 2;
    Object()->SetLocalPosition(position);
    content->SetLocalPosition({});
    // A panel that was enabled ahead of this component has already asked for its slide.
    if (!tabbedMenu->SelectedTab()) {
        // With no tab selected, a leftover slide would move the content away from the closed
        // position just set.
        Tweens::KillAll(content);
    }
}

void SideSlideMenu::SetPanelOffset(float x) {
    // Real time keeps the slide going while game time is paused or slowed.
    Tweens::LocalPosition(content, Vec3(x, 0, 0), PANEL_ANIMATION_DURATION).With(Ease::OutExpo).InRealTime();
}

void SideSlideMenu::CollapsePanel() {
    SetPanelOffset(0);
    DeselectAllTabs();
}

void SideSlideMenu::DeselectAllTabs() {
    // Without a selection nothing changes, so a second collapse keeps the remembered tab.
    if (TabbedPanelMenuTab* tab = tabbedMenu->SelectedTab()) {
        prevSelectedTab = tab;
        tab->SetSelected(false);
        tabbedMenu->SetSelectedTab(nullptr);
    }
}

TabbedPanelMenuTab* SideSlideMenu::GetPrevSelectedTab() const {
    TabbedPanelMenuTab* selected = tabbedMenu->SelectedTab();
    return selected ? selected : prevSelectedTab.Get();
}
