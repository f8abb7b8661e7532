#pragma once

#include <optional>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Panel;
class Sound;
class UIController;

/// How a menu comes on screen. `Alpha` fades the whole screen in from black.
NAMED_ENUM(FadeInEffect, None, Bounce, SlideFromBottom, Alpha, Scale);

/// Makes the widgets under its object, which also holds a panel, a menu. What the menu does is up to its MenuElements.
class MenuBase final : public Component {
public:
    void Activate();
    /// Remembers the menu to go back to, unless that is destroyed here.
    void Activate(MenuBase* previous, bool hidePrevMenu = false, bool destroyPrevMenu = false);
    void ActivateNextMenu(MenuBase* next, bool hideCurrentMenu, bool destroyCurrentMenu = false);
    void ActivateNextMenu(std::string_view nextName, bool hideCurrentMenu, bool destroyCurrentMenu = false);
    void Deactivate();
    void BackToPreviousMenu();
    /// Hides this menu and all those it was opened from.
    void CloseAll();
    void ResetPosition();
    /// `co_await` this.
    TaskWait WaitUntilDeactivated();

    bool IsShown() const;
    /// Shown, and the top menu.
    bool IsActive() const;
    /// Still popping, sliding or fading in after it was shown.
    bool IsFadingIn() const;

    MenuBase* PrevMenu() const { return prevMenu; }
    void SetPrevMenu(MenuBase* menu) { prevMenu = menu; }
    bool FadesBackground() const { return fadeBackground; }
    void SetFadeBackground(bool value) { fadeBackground = value; }
    float FadeInDuration() const;
    void SetFadeInDuration(std::optional<float> seconds) { fadeInDuration = seconds; }
    void SetFadeInEffect(FadeInEffect effect) { fadeInEffect = effect; }
    bool NoBackFromNextMenu() const { return noBackFromNextMenu; }
    void SetNoBackFromNextMenu(bool value) { noBackFromNextMenu = value; }
    bool ShowsAtStart() const { return showAtStart; }
    bool LocksPanelDepth() const { return lockPanelDepth; }
    float ReserveDepth() const { return reserveDepth; }
    Panel* GetPanel() const;
    UIController* GetUIController() const;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    Event<> enableEvent;
    /// Also when the menu is destroyed while it is shown.
    Event<> disableEvent;

private:
    void RunShowSequence();
    void FadeIn();
    /// The scale that a pop-up ends at: that of a window shrunk to a small screen, else 1.
    float RestingScale() const;
    void RestoreGameCamera();

    Ref<MenuBase> prevMenu;
    bool showAtStart = false;
    bool fadeBackground = false;
    FadeInEffect fadeInEffect = FadeInEffect::Alpha;
    Ref<SceneObject> fadeInTarget;
    std::optional<float> fadeInDuration;
    Ptr<Sound> showSound;
    /// A menu that was opened from this one does not come back to it.
    bool noBackFromNextMenu = false;
    bool disableGameCamera = false;
    bool lockPanelDepth = false;
    /// The depths above its own that the menu's inner panels may use.
    float reserveDepth = 40;

    bool started = false;
    Vec3 defaultLocalPosition;
    std::optional<unsigned> disabledGameCameraCullingMask;
};
