#pragma once

#include <string>

#include "game/ui/menus/MenuElement.h"

class Label;

/// Shows its object only when the default platform is the phone's game services.
class GooglePlayMenuElement : public MenuElement {
public:
    void OnCreated() override;
};

/// Signs in to the default platform, which may show its own screen.
class GooglePlaySignInButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

class GooglePlayAchievementButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

/// Shows its object only when the default platform is Game Center.
class GameCenterMenuElement : public MenuElement {
public:
    void OnCreated() override;
};

/// Opens Game Center's own screen, or says why it cannot.
class GameCenterButton : public GameCenterMenuElement {
public:
    void DeclareFields(Fields& fields) override;

protected:
    /// True, having said so, when there is nobody signed in to Game Center.
    static bool TellWhenUnavailable();

private:
    void OnClick();
};

class GameCenterSignInButton : public GameCenterMenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

/// Game Center's sign-out lives in the phone's settings, which the menu says.
class GameCenterSignOutButton : public GameCenterMenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

/// Says why Game Center cannot be used here. It goes away when it closes.
class GameCenterUnavailableMenu : public MenuElement {
public:
    static constexpr const char* MENU_PATH = "UI/Menu/GameCenterUnavailableMenu";

    static GameCenterUnavailableMenu* Create(const std::string& text);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void OnConfirm();

    Ref<Label> label;
};

/// The sign-in of a store that this game is never in: always hidden.
class GameCircleButton : public MenuElement {
public:
    void OnCreated() override;
};
