#pragma once

#include <functional>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class GameActorItemNode;

/// Asks the player for a newer version of the game, which the server insists on. It never closes.
class UpdateGameMenu : public MenuElement {
public:
    static UpdateGameMenu* Create(std::function<void()> onConfirm);

    void Show(std::function<void()> onConfirm);
    /// A puppet in that actor's casual outfit.
    SceneObject* CreateAvatar(const GameActorItemNode& node, SceneObject* container) const;
    void DeclareFields(Fields& fields) override;

private:
    void OnConfirmClick();
    void OpenEmail();

    Ref<SceneObject> characterContainer;
    Template avatarTemplate;
    Template portraitTemplate;
    std::function<void()> OnConfirmEvent;
};
