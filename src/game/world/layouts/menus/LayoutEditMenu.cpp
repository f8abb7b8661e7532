/*
 * Runs one editing session on a layout, from choosing it for display to handing the ground back to
 * the active one. While enabled, the menu listens to the ground and the floor tiles and notes in
 * one flag whether anything was changed. That flag decides whether leaving renews the screenshot
 * and reports the session. Leaving by the exit button first checks the stored layout and puts a
 * warning in between if it is not valid. The button that stashes everything works on the same
 * displayed layout and has the open tab list its entries again.
 */
#include "game/world/layouts/menus/LayoutEditMenu.h"

#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/UIController.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/editing/tiles/FloorTileManager.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/layouts/menus/LayoutEditPanels.h"
#include "game/world/layouts/menus/LayoutMenu.h"

namespace {

bool IsDisplayedLayoutValid() {
    return LayoutManager::Instance()->IsLayoutValid(LayoutManager::Instance()->DisplayLayoutId());
}

/// So that what is decided next goes by the layout as it is stored.
void EndAnyEdit() {
    // While tiles are being edited there is no EditingMode, and nothing to cancel.
    if (auto* mode = GameGround::Instance()->GetGameMode<EditingMode>()) {
        mode->CancelEditBuilding();
    }
}

}  // namespace

LayoutEditMenu* LayoutEditMenu::Create(int layoutId) {
    // The panels ask for the displayed layout when they fill their lists, so it has to be set
    // before the menu exists.
    LayoutManager::Instance()->SetDisplayLayout(layoutId);
    return UIController::Instance()->CreateMenu<LayoutEditMenu>("UI/Layout/LayoutEditMenu");
}

void LayoutEditMenu::DeclareFields(Fields& fields) {
    fields.Operation("OnExitButtonClick", &LayoutEditMenu::OnExitButtonClick);
}

SideSlideMenu* LayoutEditMenu::GetSideSlideMenu() const {
    return Object()->Get<SideSlideMenu>();
}

void LayoutEditMenu::OnEnabled() {
    GameGround* ground = GameGround::Instance();
    ground->GameModeStartedEvent.Subscribe(this, &LayoutEditMenu::OnGameModeStarted);
    // The event tells only of modes started from now on. The mode already running is passed in by
    // hand, or its finished edits would go unnoticed.
    OnGameModeStarted(ground->GetGameMode());
    FloorTileManager::Instance()->ConfirmPlacementEvent.Subscribe(this, &LayoutEditMenu::OnTilesPlaced);
    sessionStopwatch.Start();
}

void LayoutEditMenu::OnDisabled() {
    GameGround* ground = GameGround::Instance();
    // When play is ending or the ground is already gone, there is nothing left to restore.
    if (!MainController::IsPlaying() || !ground) {
        return;
    }
    // Comes before the default mode is started, so that this last change of mode no longer reaches
    // the menu.
    ground->GameModeStartedEvent.Unsubscribe(this, &LayoutEditMenu::OnGameModeStarted);
    ground->StartDefaultPlayingMode();
    if (FloorTileManager* floors = FloorTileManager::Instance()) {
        floors->ConfirmPlacementEvent.UnsubscribeAll(this);
    }
    // The report and the screenshot both use the displayed layout, so they must come before the
    // display goes back to the active one.
    SendLayoutsEditExitAnalyticsEvent();
    LayoutManager* layouts = LayoutManager::Instance();
    if (modified) {
        layouts->LoadOrCreateScreenshotForLayout(layouts->DisplayLayoutId());
    }
    layouts->SetDisplayLayout(layouts->ActiveLayoutId());
}

// A pause closes one stretch of editing and a resume starts the next from zero. Three minutes
// before a pause and two after it give two reports, of 3 and of 2, as the modified flag stays set.
void LayoutEditMenu::OnPauseChanged(bool paused) {
    if (paused) {
        SendLayoutsEditExitAnalyticsEvent();
    } else {
        sessionStopwatch = Stopwatch::StartNew();
    }
}

void LayoutEditMenu::OnGameModeStarted(GameMode* mode) {
    // Other modes are passed over; placed tiles are reported by FloorTileManager instead.
    if (auto* editing = As<EditingMode>(mode)) {
        editing->EditBuildingFinishedEvent.Subscribe(this, &LayoutEditMenu::OnEditBuildingFinished);
    }
}

void LayoutEditMenu::OnEditBuildingFinished(bool isNewBuilding) {
    modified = true;
    const SideSlideMenu* side = GetSideSlideMenu();
    // Only a building newly brought in returns the player to the tab used before. After moving one
    // that already stood there, the tabs stay as they are.
    if (TabbedPanelMenuTab* tab = isNewBuilding ? side->GetPrevSelectedTab() : nullptr) {
        side->TabbedMenu()->ShowTab(tab);
    }
}

void LayoutEditMenu::RefreshSelectedPanel() {
    if (const TabbedPanelMenuTab* tab = GetSideSlideMenu()->TabbedMenu()->SelectedTab()) {
        tab->TabPanel()->Get<LayoutEditPanel>()->RefreshEntries();
    }
}

void LayoutEditMenu::OnExitButtonClick() {
    EndAnyEdit();
    // An invalid layout may still be left: the warning's OK button leads to the same
    // ShowLayoutMenu.
    if (IsDisplayedLayoutValid()) {
        ShowLayoutMenu();
    } else {
        LayoutEditExitMenu::Create(this);
    }
}

void LayoutEditMenu::ShowLayoutMenu() {
    GetMenuBase()->Deactivate();
    LayoutMenu::Create();
}

void LayoutEditMenu::SendLayoutsEditExitAnalyticsEvent() const {
    if (!modified) {
        return;
    }
    constexpr double kSecondsPerMinute = 60;
    ZarvoAnalyticsEvent event(AnalyticsEventName::Layouts_Edit_Exit, MainController::GetLocalPlayer());
    // Sent in minutes with fractions, so 90 seconds become 1.5.
    event.AddParam(AnalyticsEventParameter::value, sessionStopwatch.Seconds() / kSecondsPerMinute);
    event.AddParam(AnalyticsEventParameter::_Number_or_ID, LayoutManager::Instance()->DisplayLayoutId());
    event.AddParam(AnalyticsEventParameter::_Category_or_Source,
                   IsDisplayedLayoutValid() ? "All critical items placed" : "Critical items missing");
    event.Send();
}

void LayoutEditExitMenu::Create(LayoutEditMenu* layoutEditMenu) {
    auto* menu = UIController::Instance()->CreateMenu<LayoutEditExitMenu>("UI/Layout/LayoutEditExitMenu");
    menu->layoutEditMenu = layoutEditMenu;
}

void LayoutEditExitMenu::DeclareFields(Fields& fields) {
    fields.Operation("OnOKButtonClick", &LayoutEditExitMenu::OnOKButtonClick);
}

void LayoutEditExitMenu::OnOKButtonClick() {
    GetMenuBase()->Deactivate();
    layoutEditMenu->ShowLayoutMenu();
}

void LayoutStashAllButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &LayoutStashAllButton::OnClick);
}

void LayoutStashAllButton::OnClick() {
    auto* question = UIController::Instance()->CreateMenu<ConfirmMenu>("UI/Layout/LayoutStashAllConfirmMenu");
    // The answer comes later through the callback, so nothing is stashed here.
    question->Show(Bind(this, &LayoutStashAllButton::OnAnswer));
}

void LayoutStashAllButton::OnAnswer(bool confirmed) {
    if (!confirmed) {
        return;
    }
    // An edit still open is cancelled first, so that the stashing starts from the stored layout.
    EndAnyEdit();
    LayoutManager* layouts = LayoutManager::Instance();
    layouts->TryStashAllBuildingsInLayout(layouts->DisplayLayoutId());
    // The buildings just stashed now belong in the list. The refresh runs whatever the attempt
    // returned.
    Object()->GetInParents<LayoutEditMenu>()->RefreshSelectedPanel();
}
