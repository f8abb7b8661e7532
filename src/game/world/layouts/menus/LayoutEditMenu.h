#pragma once

#include "engine/base/Stopwatch.h"
#include "game/ui/menus/MenuElement.h"

class GameMode;
class SideSlideMenu;

/// Arranges a layout that is not the active one. That layout is displayed for as long as this menu is.
class LayoutEditMenu : public MenuElement {
public:
    static LayoutEditMenu* Create(int layoutId);
    /// In this menu's place.
    void ShowLayoutMenu();
    void RefreshSelectedPanel();
    SideSlideMenu* GetSideSlideMenu() const;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPauseChanged(bool paused) override;

private:
    void OnTilesPlaced() { modified = true; }
    void OnGameModeStarted(GameMode* mode);
    void OnEditBuildingFinished(bool isNewBuilding);
    void OnExitButtonClick();
    void SendLayoutsEditExitAnalyticsEvent() const;

    Stopwatch sessionStopwatch;
    bool modified = false;
};

/// Warns that the layout still lacks a key building.
class LayoutEditExitMenu : public MenuElement {
public:
    static void Create(LayoutEditMenu* layoutEditMenu);
    void DeclareFields(Fields& fields) override;

private:
    void OnOKButtonClick();

    Ref<LayoutEditMenu> layoutEditMenu;
};

/// Empties the displayed layout, after asking.
class LayoutStashAllButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
    void OnAnswer(bool confirmed);
};
