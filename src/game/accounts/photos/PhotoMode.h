#pragma once

#include "engine/tasks/Task.h"
#include "game/ui/menus/MenuElement.h"

/// Clears the screen of the HUD for a photo of the town.
class StartPhotoModeButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

/// Back to playing, or to the visit.
class StartPlayingModeButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

/// The photo mode's controls: a shutter and a way out. The photo shows the town and the overlay's frame, but none of
/// these controls and no HUD.
class PhotoModeMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/PhotoModeMenu";
    static constexpr const char* PHOTO_MENU_TEMPLATE = "UI/Menu/PhotoMenu";
    static constexpr int SCREENSHOT_WIDTH = 1280;
    static constexpr int SCREENSHOT_HEIGHT = 720;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// The back key leaves, as the cross does.
    void OnFrame() override;

    /// The overlay and the controls never show together.
    void ShowOverlay(bool shown);

private:
    void OnTakePhoto();
    void OnExit();
    Task TakePhoto();

    Ref<SceneObject> content;
    Ref<SceneObject> photoOverlay;
};
