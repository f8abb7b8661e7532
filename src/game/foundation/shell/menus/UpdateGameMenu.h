#pragma once

#include <functional>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

/// Asks the player for a newer version of the game, which the server insists on. It never closes.
class UpdateGameMenu : public MenuElement {
public:
    static UpdateGameMenu* Create(std::function<void()> onConfirm);

    void Show(std::function<void()> onConfirm);
    void DeclareFields(Fields& fields) override;

private:
    void OnConfirmClick();
    void OpenEmail();
    // TODO(avatars): CreateAvatar, a puppet from avatarTemplate in an actor record's casual outfit and body size.

    Ref<SceneObject> characterContainer;
    Template avatarTemplate;
    Template portraitTemplate;
    std::function<void()> OnConfirmEvent;
};
