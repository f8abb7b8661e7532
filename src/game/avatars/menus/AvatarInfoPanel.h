#pragma once

#include "game/avatars/Gender.h"
#include "game/ui/menus/MenuElement.h"

class AvatarCustomizePuppet;
class Label;
class PlayerAvatarComponent;
class TextInput;

namespace Item {
class GameActorItem;
}

/// An avatar's names and gender. A name is stored when its field is left, if it is valid. Either field may be absent.
class AvatarInfoPanel : public MenuElement {
public:
    void Show(Item::GameActorItem* actor);

    Item::GameActorItem* GetGameActorItem() const { return gameActorItem; }
    PlayerAvatarComponent* GetPlayerAvatarComponent() const { return playerAvatarComponent; }
    AvatarCustomizePuppet* GetPuppet() const { return puppet; }

    /// As they stand in the fields.
    bool IsFirstNameValid() const;
    bool IsLastNameValid() const;

    virtual bool ShouldShowSetGenderConfirmation() const { return false; }
    void SetGender(Gender gender);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;

protected:
    virtual void OnSetFirstName() {}
    virtual void OnSetLastName() {}
    virtual void OnSetGender() {}

    /// Puts the stored first name back into its field.
    void ShowFirstName();

private:
    void RemoveEmoji();
    void OnFirstNameFocus(bool focused);
    void OnLastNameFocus(bool focused);
    /// Tidies the field and refreshes the hints.
    std::string FinishTyping(TextInput& input);
    void RefreshHints();
    bool IsAnyNameTooShort() const;

    Ref<AvatarCustomizePuppet> puppet;
    Ref<TextInput> firstNameInput;
    Ref<TextInput> lastNameInput;
    Ref<SceneObject> invalidFirstNameContainer;
    Ref<SceneObject> invalidLastNameContainer;
    Ref<SceneObject> invalidInfoContainer;
    Ref<Label> invalidInfoLabel;

    Ptr<Item::GameActorItem> gameActorItem;
    Ptr<PlayerAvatarComponent> playerAvatarComponent;
};
