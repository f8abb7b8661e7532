#pragma once

#include <string_view>
#include <vector>

#include "game/actors/behaviours/HumanAvatarBehaviour.h"

class DefaultCustomizationDescription;
class PlayerAvatarDescription;

/// <playerAvatar>, among an actor's components.
class PlayerAvatarComponentDescription : public HumanAvatarComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    std::vector<Ptr<DefaultCustomizationDescription>> defaultCustomizationDescriptions;
};

/// Makes an actor one of the player's own, and holds its name. Only the Save operations journal.
class PlayerAvatarComponent : public ActorItemComponent {
public:
    using ActorItemComponent::ActorItemComponent;

    const OptionalText& FirstName() const { return firstName; }
    const OptionalText& LastName() const { return lastName; }

    bool IsFirstNameValid(std::string_view name) const;
    bool IsLastNameValid(std::string_view name) const;
    bool IsNameValid(std::string_view name) const;
    /// Both say whether the name changed.
    bool SetFirstName(const OptionalText& name);
    bool SetLastName(const OptionalText& name);
    void RandomizeFirstName();
    void RandomizeLastName();
    void SaveFirstName();
    void SaveLastName();

    ActorBehaviour* CreateActorBehaviour(SceneObject* object) override;

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    /// Null when the record names none that this version knows.
    Ptr<PlayerAvatarDescription> playerAvatarDescription;

private:
    OptionalText firstName;
    OptionalText lastName = "";
};
