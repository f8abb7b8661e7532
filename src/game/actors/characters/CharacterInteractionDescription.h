#pragma once

#include <string>
#include <vector>

#include "game/actors/animation/TriggerDescription.h"
#include "game/actors/behaviours/CharacterInterfaces.h"
#include "game/gamedata/descriptions/Database.h"

namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

/// <characterInteraction>: something that the player's avatar can do with another character.
class CharacterInteractionDescription : public Description, public Utils::Weightable {
public:
    void DeclareFields(XmlFields& fields) override;
    int GetWeight() const override { return weight; }

    bool IsRelationshipDependentCharacterInteraction() const;
    /// One of its requests, at random. Without any, it asks for any animation for two.
    TriggerRequest CreateTriggerRequest() const;

    std::string actionText;
    std::string entryPrefab;
    std::string iconPrefab;
    bool isAvailableForRandomChoice = false;
    int weight = 1;
    /// For the random choice.
    Ptr<Requirements::RequirementGroup> requirements;
    std::vector<Ptr<TriggerRequestDescription>> triggerRequests;
    /// Where it takes place, when a quest asks for that.
    int buildingId = 0;
    /// The script group that it starts, if above 0.
    int scriptId = 0;
};

/// <characterInteractionSettings>: how many interactions a character offers at most.
class CharacterInteractionSettingsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int relationshipInteractionCount = 0;
    int totalInteractionCount = 0;
};

class CharacterInteractionDatabase : public Database {
public:
    CharacterInteractionDatabase();
    static CharacterInteractionDatabase& Instance() { return GetInstance<CharacterInteractionDatabase>(); }

    const CharacterInteractionSettingsDescription& Settings() const { return *characterInteractionSettings; }
    const CharacterInteractions& CharacterInteractionDescriptions() const { return characterInteractionDescriptions; }

    /// What may be chosen at random now.
    CharacterInteractions GetValidNonRelationshipInteractions(const Requirements::RequirementContext* context) const;
    CharacterInteractions GetValidRelationshipInteractions(const Requirements::RequirementContext* context) const;
    /// As many of these as a character offers, drawn by weight. Unknown ids are skipped.
    CharacterInteractions PickPredefinedInteractions(const std::vector<int>& ids) const;

private:
    CharacterInteractions FindValid(const Requirements::RequirementContext* context, bool needsRelationship) const;

    CharacterInteractions characterInteractionDescriptions;
    Ptr<CharacterInteractionSettingsDescription> characterInteractionSettings;
};
