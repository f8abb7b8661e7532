/*
 * Maps the records of actors, their worn items, their names and the pet house to named fields, and
 * registers them. A DeclareFields override first calls that of its base, so that inherited fields
 * are declared as well. Last names are also filtered on their way in and out of the name record.
 */
#include "game/server/records/ActorNodes.h"

#include "game/server/records/RecordFields.h"

namespace {

// "Lastname" becomes the empty text, while another name, such as "Baker", passes unchanged.
OptionalText WithoutPlaceholder(const OptionalText& lastName) {
    return lastName == "Lastname" ? "" : lastName;
}

}  // namespace

void EquippedAvatarItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("itemId", itemId);
    fields.Add("outfits", outfits);
}

void GameActorItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("equippedAvatarItems", equippedAvatarItems);
    fields.Add("bodySize", bodySize);
    fields.Add("gender", gender);
    fields.Add("outfit", outfit);
}

void StaffActorComponentNode::DeclareFields(RecordFields& fields) {
    ComponentNode::DeclareFields(fields);
    fields.Add("staffId", staffId);
    fields.Add("firstName", firstName);
    // Binds the member itself, so a name read from a record does not pass through SetLastName.
    // That is why LastName filters too.
    fields.Add("lastName", lastName);
}

OptionalText StaffActorComponentNode::LastName() const {
    return WithoutPlaceholder(lastName);
}

void StaffActorComponentNode::SetLastName(const OptionalText& name) {
    lastName = WithoutPlaceholder(name);
}

void PetHouseBuildingComponentNode::DeclareFields(RecordFields& fields) {
    ComponentNode::DeclareFields(fields);
    fields.Add("appointment", appointment);
    fields.Add("bondCooldown", bondCooldown);
    fields.Add("bondExp", bondExp);
    fields.Add("bondLevel", bondLevel);
    fields.Add("pendingBondExp", pendingBondExp);
    fields.Add("equippedItemIds", equippedItemIds);
    fields.Add("name", name);
}

// The second type argument names the base record and must agree with the class declaration.
void RegisterActorNodes() {
    RegisterRecord<EquippedAvatarItemNode, ItemNode>("EquippedAvatarItemNode");
    RegisterRecord<GameActorItemNode, ItemNode>("GameActorItemNode");
    RegisterRecord<StaffActorComponentNode, ComponentNode>("StaffActorComponentNode");
    RegisterRecord<PetHouseBuildingComponentNode, ComponentNode>("PetHouseBuildingComponentNode");
}
