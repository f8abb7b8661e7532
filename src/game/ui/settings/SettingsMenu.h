#pragma once

#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/menus/Menus.h"

/// The player's options. The switches and links on it look after themselves.
class SettingsMenu : public MenuElement {
public:
    void Show();

    void DeclareFields(Fields& fields) override;
    /// The switches of the game guide and its suggestions show once the guide is open to the player.
    void OnEnabled() override;

private:
    Ref<SceneObject> gameGuideGroup;
    Ref<SceneObject> showSuggestedTaskGroup;
};

/// Leaves the settings, and reports them to the analytics.
class SettingsMenuExitButton : public MenuBackButton {
public:
    void OnClick() override;
};

/// Opens the settings.
class OpenSettingsButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

/// Reports that the player has looked up the privacy policy.
class PrivacyButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

/// Opens the quit menu on the back key, when there is no menu for that key to close.
class ShowQuitMenu : public MenuElement {
public:
    void OnFrame() override;
};

/// Ends the application.
class QuitGameButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

namespace Menus {
inline constexpr Resident<SettingsMenu> settingsMenu{"SettingsMenu"};
inline constexpr Resident<MenuBase> quitMenu{"QuitMenu"};
}  // namespace Menus
