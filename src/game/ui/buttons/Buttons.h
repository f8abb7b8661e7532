#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class Sprite;

/// The base of HUD buttons that show or hide themselves by the player's state.
class ButtonBase : public Component {
public:
    virtual bool IsActive() const = 0;
    /// Whether the player's state asks for it.
    virtual bool IsDefaultActive() const = 0;
    virtual void SetActive(bool active) = 0;

    Event<> RefreshEvent;

protected:
    /// To be called after each refresh.
    void FireRefreshEvent() { RefreshEvent.Fire(); }
};

/// A button that can be switched off, which shows as another background or a grey tint.
class BasicButton : public Component {
public:
    /// Of the button, not of this component. It also shows the button.
    void SetEnabled(bool enabled);
    Label* Text() const { return text; }
    /// For a template to call where a tap is only to be swallowed.
    void ConsumeInput() {}

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    Color defaultColor;
    Color disabledColor = Color::Gray();
    Ref<Label> text;
    Ref<Sprite> background;
    Ref<Sprite> disabledBackground;
};

/// One choice of a setting. The chosen one takes no taps.
class ToggleButton : public Component {
public:
    virtual bool IsOn() const = 0;
    void RefreshButton();
    /// With its counterparts; to be called when the setting has changed.
    void RefreshAll();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;

private:
    std::vector<Ref<ToggleButton>> counterparts;
    Ref<SceneObject> selectedBg;
    Ref<SceneObject> unselectedBg;
    bool isStarted = false;
};

/// A button that is green while it takes taps, and grey otherwise.
class GreyableButton : public Component {
public:
    void SetEnable(bool enable);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Sprite> bgSprite;
    std::string disableSpriteName = "grey_button";
    std::string enableSpriteName = "green_button";
};

/// Leads on to a menu of the scene, which is given by its name.
class GotoMenuButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    std::string gotoMenu;
    bool hideCurrentMenu = true;
};

/// Opens a new menu from a template.
class OpenMenuButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    Template menuTemplate;
};
