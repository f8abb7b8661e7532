/*
 * Three buttons that act on editing state kept elsewhere. One steps the way walls are shown and
 * follows the change event, while the other two ask for their game mode at each use and do nothing
 * without it.
 */
#include "game/world/rooms/menus/RoomHudButtons.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/market/shop/ShopMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "game/world/rooms/RoomWallState.h"

void ToggleWallButton::DeclareFields(Fields& fields) {
    fields.Add("dynamicWall", dynamicWall);
    fields.Add("upWall", upWall);
    fields.Add("downWall", downWall);
    fields.Operation("OnClick", &ToggleWallButton::OnClick);
}

void ToggleWallButton::OnEnabled() {
    RoomWallStateManager::OnWallStateChange().Subscribe(this, &ToggleWallButton::Refresh);
    // Sets the icons at once, as the state may have changed while this was not subscribed.
    Refresh();
}

void ToggleWallButton::OnDisabled() {
    RoomWallStateManager::OnWallStateChange().UnsubscribeAll(this);
}

void ToggleWallButton::Refresh() {
    dynamicWall->SetActive(RoomWallStateManager::IsDynamic());
    upWall->SetActive(RoomWallStateManager::IsUp());
    downWall->SetActive(RoomWallStateManager::IsDown());
}

void ToggleWallButton::OnClick() {
    // The order of the values in RoomWallState is the order of the steps. The icons are not
    // touched here, but follow OnWallStateChange.
    RoomWallStateManager::SetState(static_cast<RoomWallState>(static_cast<int>(RoomWallStateManager::State()) + 1));
}

void TileEditVisibilityButton::DeclareFields(Fields& fields) {
    fields.Add("button", button);
    fields.Operation("OnClick", &TileEditVisibilityButton::OnClick);
}

void TileEditVisibilityButton::OnLateFrame() {
    // A menu that dims the screen, as the shop's help does, takes the player away from the tiles, and its pages would
    // run over the button; so does the shop's search box, which a narrow screen brings over it.
    const UIController* menus = UIController::Instance();
    const bool isDimmed = menus && menus->GetTopMenu([](const MenuBase& menu) { return menu.FadesBackground(); });
    const ShopMenu* shop = Menus::shopMenu;
    const bool isSearching = shop && shop->IsFilterPanelShown();
    // Worked out anew each frame, since this button subscribes to no change of mode, menu or
    // search panel.
    button->SetActive(GetGameMode() != nullptr && !isDimmed && !isSearching);
}

void TileEditVisibilityButton::OnClick() {
    // The mode may have ended since the button was last shown.
    if (TileEditingMode* mode = GetGameMode()) {
        mode->ToggleItemVisibility();
    }
}

void WallpaperConfirmButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &WallpaperConfirmButton::OnClick);
}

void WallpaperConfirmButton::OnClick() {
    if (WallpaperEditingMode* mode = GetGameMode()) {
        mode->PlaceEditWallpaper();
    }
}
