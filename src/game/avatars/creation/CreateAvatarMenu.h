#pragma once

#include "game/quests/scripts/steps/MenuSteps.h"
#include "game/ui/menus/MenuElement.h"

class CreateAvatarInfoPanel;
class CreateAvatarMainPanel;
class PlayerAvatarDescription;
class Sound;

namespace Item {
class GameActorItem;
}

/// Where a new player makes his first avatar. Nothing reaches the server until he confirms its name.
class CreateAvatarMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/CreateAvatarMenu";

    static CreateAvatarMenu* Create(PlayerAvatarDescription* description);

    /// Closes at once for a player who has an avatar.
    void Show(PlayerAvatarDescription* description);
    Item::GameActorItem* GetGameActorItem() const { return gameActorItem; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnPlayClick();
    void OnYesClick();
    void OnNoClick();
    void SendCreatedEvent() const;

    Ref<CreateAvatarMainPanel> mainPanel;
    Ref<CreateAvatarInfoPanel> confirmPanel;
    Ptr<Sound> music;
    Ptr<Item::GameActorItem> gameActorItem;
};

/// <createAvatarMenu>: has the player make his first avatar, and waits until he has.
class CreateAvatarMenuScriptDescription : public CreateMenuScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
};

/// Opens the creation menu for the first kind of player avatar.
class CreateAvatarMenuScript : public CreateMenuScript {
protected:
    MenuBase* CreateMenu() override;
};
