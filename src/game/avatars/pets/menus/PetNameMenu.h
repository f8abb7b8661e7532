#pragma once

#include "engine/base/Event.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class PetHouseBuildingComponent;
class TextInput;

/// The pet's name in a field. Whatever is typed loses its emoji and is cut at the longest name; on leaving the field a
/// name that is refused gives way to the pet's own again.
class PetNameInput : public MenuElement {
public:
    /// A pet with no name yet gets a random one, which is not journalled.
    void SetPetHouseComponent(PetHouseBuildingComponent* petHouse);
    void Refresh();
    void OnRandomNameClick();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    Event<> NameUpdatedEvent;

private:
    void OnChanged();
    void OnFocus(bool focused);

    Ref<TextInput> nameInput;
    Ptr<PetHouseBuildingComponent> petHouseBuildingComponent;
};

/// Shown once a new pet has been unpacked, for the player to name it.
class PetNameMenu : public MenuElement {
public:
    static PetNameMenu* Create(PetHouseBuildingComponent* petHouse);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> titleLabel;
    Ref<SceneObject> iconContainer;
    Ref<PetNameInput> petNameInput;
};
