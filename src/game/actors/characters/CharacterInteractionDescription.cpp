/*
 * Loads what an avatar can do with another character from the game data and chooses among it. The
 * database fetches its descriptions and the settings once, in its constructor, and its methods
 * then only read them. There are two ways to choose: filtering all descriptions by flag, kind and
 * requirements, or drawing by weight from a list of ids that the caller supplies. Both hand back a
 * new list and leave the database as it was.
 */
#include "game/actors/characters/CharacterInteractionDescription.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/social/relationships/RelationshipRequirements.h"

void CharacterInteractionDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("actionText", actionText);
    fields.Attribute("entryPrefab", entryPrefab, "UI/Visitor/BasicCharacterInteractionEntry");
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Attribute("isAvailableForRandomChoice", isAvailableForRandomChoice);
    fields.Attribute("weight", weight, 1);
    fields.Attribute("buildingId", buildingId);
    fields.Attribute("scriptId", scriptId);
    fields.Child("requirements", requirements);
    fields.Children("triggerRequest", triggerRequests);
}

// The kind is not stored but follows from the requirements: one on the relationship level makes it
// dependent. An interaction without any requirements is therefore a non-relationship one.
bool CharacterInteractionDescription::IsRelationshipDependentCharacterInteraction() const {
    return requirements && requirements->FindRequirement<Requirements::PlayerRelationshipLevelRequirement>();
}

TriggerRequest CharacterInteractionDescription::CreateTriggerRequest() const {
    const TriggerRequestDescription* request = Utils::RandomUtils::PickRandom(triggerRequests);
    return request ? request->CreateTriggerRequest() : TriggerRequest{.type = AnimationTriggerType::Social};
}

void CharacterInteractionSettingsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("relationshipInteractionCount", relationshipInteractionCount);
    fields.Attribute("totalInteractionCount", totalInteractionCount);
}

CharacterInteractionDatabase::CharacterInteractionDatabase()
    : characterInteractionDescriptions(DescriptionDatabase::FindDescriptions<CharacterInteractionDescription>()),
      characterInteractionSettings(DescriptionDatabase::FindDescription<CharacterInteractionSettingsDescription>()) {
    if (!characterInteractionSettings) {
        characterInteractionSettings = Make<CharacterInteractionSettingsDescription>();
    }
}

CharacterInteractions CharacterInteractionDatabase::GetValidNonRelationshipInteractions(
    const Requirements::RequirementContext* context) const {
    return FindValid(context, /*needsRelationship=*/false);
}

CharacterInteractions CharacterInteractionDatabase::GetValidRelationshipInteractions(
    const Requirements::RequirementContext* context) const {
    return FindValid(context, /*needsRelationship=*/true);
}

// An interaction that passes the other two tests lands in exactly one of the two public lists,
// since needsRelationship must equal its kind. The order of the descriptions is kept, and no count
// limit is applied here.
CharacterInteractions CharacterInteractionDatabase::FindValid(const Requirements::RequirementContext* context,
                                                              bool needsRelationship) const {
    CharacterInteractions valid;
    for (const Ptr<CharacterInteractionDescription>& interaction : characterInteractionDescriptions) {
        if (interaction->isAvailableForRandomChoice &&
            interaction->IsRelationshipDependentCharacterInteraction() == needsRelationship &&
            Requirements::IsSatisfiedNullChecked(interaction->requirements, context)) {
            valid.push_back(interaction);
        }
    }
    return valid;
}

CharacterInteractions CharacterInteractionDatabase::PickPredefinedInteractions(const std::vector<int>& ids) const {
    CharacterInteractions choice;
    for (const int id : ids) {
        if (auto* interaction = DescriptionDatabase::FindDescription<CharacterInteractionDescription>(id)) {
            choice.emplace_back(interaction);
        }
    }
    CharacterInteractions picked;
    // Draws without putting back. With 3 known ids and a total of 2, the loop runs twice and one
    // interaction is left over; with 1 known id it ends early, once nothing is left to draw.
    while (std::ssize(picked) < Settings().totalInteractionCount) {
        const Ptr<CharacterInteractionDescription> next = Utils::RandomUtils::PickRandomWeightable(choice);
        if (!next) {
            break;
        }
        // std::erase takes out all equal entries, so an id given twice in the list is still picked
        // at most once.
        std::erase(choice, next);
        picked.push_back(next);
    }
    return picked;
}
