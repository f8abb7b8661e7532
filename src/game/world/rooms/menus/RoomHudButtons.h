#pragma once

#include "game/ui/menus/GameModeMenuElement.h"
#include "game/world/editing/tiles/TileEditingMode.h"
#include "game/world/rooms/wallpaper/WallpaperEditingMode.h"

/// Steps through the ways of showing walls, and shows the icon of the current one.
class ToggleWallButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnClick();
    void Refresh();

    Ref<SceneObject> dynamicWall;
    Ref<SceneObject> upWall;
    Ref<SceneObject> downWall;
};

/// Hides the buildings and the people, so that the floor can be seen, and shows them again.
class TileEditVisibilityButton : public GameModeMenuElement<TileEditingMode> {
public:
    void DeclareFields(Fields& fields) override;
    void OnLateFrame() override;

private:
    void OnClick();

    /// Shown only while tiles are being laid, and neither a menu that dims the screen nor the shop's search is out.
    Ref<SceneObject> button;
};

class WallpaperConfirmButton : public GameModeMenuElement<WallpaperEditingMode> {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};
