#pragma once

#include <string_view>
#include <vector>

#include "game/actors/behaviours/HumanAvatarBehaviour.h"

class DefaultCustomizationDescription;
class PlayerAvatarDescription;
class ThoughtSlotsItemDescription;

/// <playerAvatar> among an actor's components.
class PlayerAvatarComponentDescription : public HumanAvatarComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    std::vector<Ptr<DefaultCustomizationDescription>> defaultCustomizationDescriptions;
};

/// Which of the player's avatars an actor is, and its name.
class PlayerAvatarComponent : public ActorItemComponent {
public:
    explicit PlayerAvatarComponent(PlayerAvatarComponentDescription* description) : ActorItemComponent(description) {}

    /// Null without a `playerAvatarDescription`.
    ThoughtSlotsItemDescription* GetThoughtSlotsItemDescription() const;

    const OptionalText& FirstName() const { return firstName; }
    const OptionalText& LastName() const { return lastName; }
    bool IsNameValid(std::string_view name) const;
    bool IsFirstNameValid(std::string_view name) const;
    bool IsLastNameValid(std::string_view name) const;

    // The setters say whether anything changed, and the Save operations journal it.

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

    /// Null when the record names none.
    Ptr<PlayerAvatarDescription> playerAvatarDescription;

private:
    OptionalText firstName;
    OptionalText lastName;
};
