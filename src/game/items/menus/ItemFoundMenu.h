#pragma once

#include "game/ui/menus/MenuElement.h"

class ClipPlayer;
class GameActor;
class ItemDescription;
class Label;

/// Shows a chest that somebody has found, and on a tap what is in it.
class ItemFoundMenu : public MenuElement {
public:
    /// The actor may be null.
    void Show(GameActor* actor, ItemDescription* foundItem);
    void Show(GameActor* actor);
    void Reveal();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void SetOpen(bool isOpen);

    Ref<SceneObject> actorContainer;
    Ref<SceneObject> itemContainer;
    Ref<Label> descriptionLabel;
    Ref<SceneObject> openButton;
    Ref<SceneObject> okButton;
    Ref<SceneObject> itemRevealEffect;
    Ref<ClipPlayer> chestAnimation;

    Ptr<ItemDescription> foundItemDescription;
};

/// Opens the chest of the ItemFoundMenu around it.
class ItemFoundOpenButton : public Component {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;
};
