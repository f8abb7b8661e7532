#pragma once

#include "game/guilds/screens/GuildEventRewardsMenu.h"
#include "game/ui/menus/MenuElement.h"

class BingoEventActivePanel;
class Label;

/// The bingo menu: the board while an event runs, and otherwise the time until the next one.
class BingoEventMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Bingo/BingoEventMenu";

    static BingoEventMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Null between events.
    BingoEventActivePanel* ActivePanel() const;

private:
    Ref<SceneObject> activePanel;
    Ref<SceneObject> inactivePanel;
};

/// The countdown to the next bingo event; it closes its menu as soon as one starts.
class BingoEventInactivePanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Refresh();

    Ref<Label> textLabel;
    int prevTimeLeft = -1;
};

/// Presents a new bingo event and what its start brings.
class BingoEventStartMenu : public GuildEventRewardsMenu {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    Ref<Label> titleLabel;
    Ref<SceneObject> iconContainer;
};

/// Presents what the end of a bingo event brings; closing it ends the event.
class BingoEventEndMenu : public GuildEventRewardsMenu {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

protected:
    void OnDisableMenu() override;

private:
    Ref<Label> titleLabel;
};

namespace BingoEventInfoMenu {
inline constexpr const char* TEMPLATE = "UI/Bingo/BingoEventInfoMenu";
void Create(int page);
}  // namespace BingoEventInfoMenu

/// Closes the menu that it sits on when the bingo event runs out.
class DeactivateExpiredBingoEventMenu : public MenuElement {
public:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnEventExpired();
};
