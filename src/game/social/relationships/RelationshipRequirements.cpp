/*
 * Tests relationship levels for conditions in the game data. One requirement searches the local
 * player's whole list, the other looks at the single relationship that a
 * RelationshipRequirementContext brings along. Both accept the wanted level or a higher one, and
 * fail when there is no status to compare.
 */
#include "game/social/relationships/RelationshipRequirements.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"

namespace Requirements {

RelationshipRequirementContext::RelationshipRequirementContext(Relationship* relationship, LocalPlayer* player)
    : RequirementContext(player), relationship(relationship) {}

void RelationshipLevelRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("level", level);
}

bool RelationshipLevelRequirement::IsSatisfied(const RequirementContext* context) const {
    LocalPlayer* player = TestedPlayer(context);
    const RelationshipItem* relationships = player ? player->GetRelationshipItem() : nullptr;
    if (!relationships) {
        return false;
    }
    // Characters are included, so the default one can satisfy this as well as a player can. With a
    // level of 3, statuses 1 and 4 pass because of the 4; an empty list fails.
    const std::vector<Relationship*> all = relationships->GetRelationships();
    return std::ranges::any_of(all, [this](const Relationship* relationship) {
        return relationship->description && relationship->description->level >= level;
    });
}

void PlayerRelationshipLevelRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("level", level);
}

bool PlayerRelationshipLevelRequirement::IsSatisfied(const RequirementContext* context) const {
    // A null context or one of another kind casts to null, so the test fails even for a level of
    // 0.
    const auto* bond = dynamic_cast<const RelationshipRequirementContext*>(context);
    const Relationship* relationship = bond ? bond->relationship.Get() : nullptr;
    return relationship && relationship->description && relationship->description->level >= level;
}

}  // namespace Requirements
