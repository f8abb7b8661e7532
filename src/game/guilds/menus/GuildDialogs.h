#pragma once

// The small pieces that the club screens share: the yes-or-no question, the menu after founding, and some buttons.

#include <functional>
#include <string>

#include "game/guilds/records/GuildEnums.h"
#include "game/ui/menus/MenuElement.h"

class GuildLogoSelector;
class Label;
class TabbedPanelMenuTab;

/// Asks yes or no. Whichever way it closes, it is destroyed and its callback hears whether the player said yes.
class GuildConfirmMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Guild/GuildConfirmMenu";

    static GuildConfirmMenu* Create(const std::string& title, const std::string& description,
                                    std::function<void(bool)> callback);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    void OnConfirm();
    void OnClosed();

    Ref<Label> titleLabel;
    Ref<Label> descriptionLabel;
    bool confirmed = false;
    std::function<void(bool)> callback;
};

/// Shows the new club, and leads to the own-club tab when it closes.
class GuildCreatedMenu : public MenuElement {
public:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnClosed();
};

class GuildTypeButton : public MenuElement {
public:
    GuildType Type() const { return guildType; }
    void SetSelected(bool selected);

    void DeclareFields(Fields& fields) override;

private:
    void OnClick();

    Ref<SceneObject> selectedBg;
    Ref<SceneObject> unselectedBg;
    GuildType guildType = GuildType::OPEN;
};

class SetGuildLogoButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();

    Ref<GuildLogoSelector> guildLogoSelector;
    int offset = 1;
};

/// Opens the founding of a club from wherever it is.
class ShowCreateGuildMenuButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

class OpenMenuTabButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();

    Ref<TabbedPanelMenuTab> tab;
};
